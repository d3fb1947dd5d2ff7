#pragma once

#include "workbook/container/GsfObject.h"

#include <QByteArray>
#include <gsf/gsf-output-memory.h>

namespace workbook {

// Where a container is written: memory, whose bytes are taken once the container is closed. A
// compound file closes its sink with itself, a zip archive leaves it open.
class MemorySink final {
public:
    MemorySink() : output_(gsf_output_memory_new()) {}

    GsfOutput* output() const { return output_.get(); }

    // Closes the sink if still open and gives the bytes written.
    QByteArray bytes() const {
        if (!gsf_output_is_closed(output_.get()) && !gsf_output_close(output_.get()))
            return {};
        const auto* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(output_.get()));
        return QByteArray(reinterpret_cast<const char*>(data), gsf_output_size(output_.get()));
    }

private:
    GsfObject<GsfOutput> output_;
};

} // namespace workbook
