#pragma once
// "Reservas Ativas em PV's Não Finalizados": every active lot reservation of a sales order
// still in status 1, of the current company (of every company for holders of behaviour 162),
// by company and issue date, with the reserved total. A4 landscape, printed even when empty,
// previewed maximised with the whole page in view. The main menu opens it by name.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TrptVD_Reservas_Ativas_PVs_nao_Finalizados {
public:
    explicit TrptVD_Reservas_Ativas_PVs_nao_Finalizados(QWidget *owner = nullptr);

    // The select; ID_Empresa 0 takes every company.
    static QString Sentenca_Reservas(int ID_Empresa);

    // Reads the reservations and stamps the issue and the user.
    void Preparar();
    // Preparar, then the preview.
    void Visualizar();

    vx::ClientDataSet cdsVD_Reservas_Ativas_PVs_nao_Finalizados{QStringLiteral("cdsVD_Reservas_Ativas_PVs_nao_Finalizados")};
    vx::report::Report qrptVD_Reservas_Ativas_PVs_nao_Finalizados;

private:
    QWidget *owner_;
    QDateTime emissao_;
    QString responsavel_; // the current user's name
    vx::report::DataSetRows rows_;
};
