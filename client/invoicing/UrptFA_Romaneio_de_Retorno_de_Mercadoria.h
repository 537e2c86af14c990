#pragma once
// The packing list of goods returned to their owner (A4 portrait): for each parent lot the
// entry invoice it came with and the child lots now invoiced back, with the quantity invoiced
// and the value of the goods returned, and the sums per parent lot. The rows come whole from
// the server's reply; the form only orders them and adds them up.
//
//   TrptFA_Romaneio_de_Retorno_de_Mercadoria romaneio(owner);
//   romaneio.XML_Romaneio_de_Retorno_de_Mercadoria = resposta;
//   romaneio.Carregar();   // the reply's values in the workstation's formats; a bad one throws
//   romaneio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDomDocument>

class QWidget;

class TrptFA_Romaneio_de_Retorno_de_Mercadoria {
public:
    explicit TrptFA_Romaneio_de_Retorno_de_Mercadoria(QWidget *owner = nullptr);

    QDomDocument XML_Romaneio_de_Retorno_de_Mercadoria;
    vx::ClientDataSet RxMDRomaneio_de_Retorno_de_Mercadoria{QStringLiteral("RxMDRomaneio_de_Retorno_de_Mercadoria")};
    vx::ClientDataSet RxMDRomaneio_de_Retorno_de_Mercadoria_Item{QStringLiteral("RxMDRomaneio_de_Retorno_de_Mercadoria_Item")};
    vx::report::Report qrpRomaneio_de_Retorno_de_Mercadoria;

    // Fills both datasets from the reply and sorts the items by parent lot, ignoring case.
    void Carregar();
    void Visualizar();

private:
    void Montar_Relatorio();
    QString Cabecalho(const char *Campo) const;

    QWidget *owner_;
    vx::report::DataSetRows itens_{RxMDRomaneio_de_Retorno_de_Mercadoria_Item};
};
