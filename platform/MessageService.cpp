/*
 * Keeps the installed service in one unowned pointer; messages() falls back to the Qt service
 * while none is installed.
 */
#include "platform/MessageService.h"

#include "platform/QtMessageService.h"

namespace platform {
namespace {

MessageService* installed = nullptr;

} // namespace

MessageService& messages() {
    // Made on the first call of messages(), whether or not a service is installed by then.
    static QtMessageService qtService;
    return installed != nullptr ? *installed : qtService;
}

MessageService* installMessageService(MessageService* service) {
    MessageService* previous = installed;
    installed = service;
    return previous;
}

} // namespace platform
