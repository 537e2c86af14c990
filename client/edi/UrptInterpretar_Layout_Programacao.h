#pragma once
// "Impressão Layout Programação" (A4 portrait): one stored schedule item with its programme, last
// invoice and accumulated quantities, then its deliveries and its observations.
//
//   TrptInterpretar_Layout_Programacao impressao(owner);
//   impressao.Abrir(ID_Programacao, Condicao_Periodo);   // the list's range of issue dates
//   impressao.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QString>

class QWidget;

class TrptInterpretar_Layout_Programacao {
public:
    explicit TrptInterpretar_Layout_Programacao(QWidget *owner = nullptr);

    vx::ClientDataSet cdsEDI_Programacao{QStringLiteral("cdsEDI_Programacao")};
    vx::ClientDataSet cdsEDI_Programacao_Item{QStringLiteral("cdsEDI_Programacao_Item")};
    vx::ClientDataSet cdsEDI_Programacao_Observacao{QStringLiteral("cdsEDI_Programacao_Observacao")};
    vx::report::Report qrpInterpretar_Layout_Programacao;

    void Abrir(qint64 ID_Programacao, const QString &Condicao_Periodo);
    void Visualizar();

private:
    void Montar_Relatorio();

    QWidget *owner_;
    vx::report::DataSetRows programacao_{cdsEDI_Programacao};
    vx::report::DataSetRows itens_{cdsEDI_Programacao_Item};
    vx::report::DataSetRows observacoes_{cdsEDI_Programacao_Observacao};
};
