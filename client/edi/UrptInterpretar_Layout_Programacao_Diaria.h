#pragma once
// "Interpretação Layout Programação Diária" (A4 portrait): one stored daily schedule with its
// programme, last invoice and accumulated quantities, then its items and its observations.
//
//   TrptInterpretar_Layout_Programacao_Diaria impressao(owner);
//   impressao.Abrir(ID_Programacao_Diaria, Condicao_Periodo);   // the list's range of issue dates
//   impressao.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QString>

class QWidget;

class TrptInterpretar_Layout_Programacao_Diaria {
public:
    explicit TrptInterpretar_Layout_Programacao_Diaria(QWidget *owner = nullptr);

    vx::ClientDataSet cdsEDI_Programacao_Diaria{QStringLiteral("cdsEDI_Programacao_Diaria")};
    vx::ClientDataSet cdsEDI_Programacao_Diaria_Item{QStringLiteral("cdsEDI_Programacao_Diaria_Item")};
    vx::ClientDataSet cdsEDI_Programacao_Diaria_Observacao{QStringLiteral("cdsEDI_Programacao_Diaria_Observacao")};
    vx::report::Report qrpInterpretar_Layout_Programacao_Diaria;

    void Abrir(qint64 ID_Programacao_Diaria, const QString &Condicao_Periodo);
    void Visualizar();

private:
    void Montar_Relatorio();

    QWidget *owner_;
    vx::report::DataSetRows programacao_{cdsEDI_Programacao_Diaria};
    vx::report::DataSetRows itens_{cdsEDI_Programacao_Diaria_Item};
    vx::report::DataSetRows observacoes_{cdsEDI_Programacao_Diaria_Observacao};
};
