#pragma once
// "Interpretação do Aviso de Embarque" (A4 portrait): one stored ship notice with its parties,
// invoice, CFOP, taxes and places, then its items, its due dates and its observations.
//
//   TrptInterpretar_Layout_Aviso_de_Embarque impressao(owner);
//   impressao.Abrir(ID_Aviso_Embarque, Condicao_Periodo);   // the list's range of issue dates
//   impressao.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QString>

class QWidget;

class TrptInterpretar_Layout_Aviso_de_Embarque {
public:
    explicit TrptInterpretar_Layout_Aviso_de_Embarque(QWidget *owner = nullptr);

    vx::ClientDataSet cdsEDI_Aviso_Embarque{QStringLiteral("cdsEDI_Aviso_Embarque")};
    vx::ClientDataSet cdsEDI_Aviso_Embarque_Item{QStringLiteral("cdsEDI_Aviso_Embarque_Item")};
    vx::ClientDataSet cdsEDI_Aviso_Embarque_Vencimento{QStringLiteral("cdsEDI_Aviso_Embarque_Vencimento")};
    vx::ClientDataSet cdsEDI_Aviso_Embarque_Observacao{QStringLiteral("cdsEDI_Aviso_Embarque_Observacao")};
    vx::report::Report qrpInterpretar_Layout_Aviso_de_Embarque;

    // The notice of that key issued in the range (a condition on NF_Data_Emissao), and with it
    // its items, due dates and observations.
    void Abrir(qint64 ID_Aviso_Embarque, const QString &Condicao_Periodo);
    void Visualizar();

private:
    void Montar_Relatorio();

    QWidget *owner_;
    vx::report::DataSetRows aviso_{cdsEDI_Aviso_Embarque};
    vx::report::DataSetRows itens_{cdsEDI_Aviso_Embarque_Item};
    vx::report::DataSetRows vencimentos_{cdsEDI_Aviso_Embarque_Vencimento};
    vx::report::DataSetRows observacoes_{cdsEDI_Aviso_Embarque_Observacao};
};
