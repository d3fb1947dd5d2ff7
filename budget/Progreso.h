#pragma once

#include <QString>

class QObject;

// The progress observer that the budget readers report to when they are given one. Its
// operations do nothing.
class TProgreso {
public:
    explicit TProgreso(QObject* /*propietario*/ = nullptr) {}

    void MuestraProgreso() {}
    void SetProgreso(const QString& /*texto*/) {}
    void SetProgreso(qint32 /*porcentaje*/) {}
    void SetProgreso(const QString& /*texto*/, qint32 /*porcentaje*/) {}
    void OcultaProgreso() {}
};
