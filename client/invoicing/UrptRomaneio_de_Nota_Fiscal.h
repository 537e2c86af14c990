#pragma once
// The lengths packing list of an invoice (A4 portrait): the items cut to several lengths, each
// framed with its lot, description, quantity and order line, and under it one line per length
// with its quantity and the customer's material code.
//
//   TrptRomaneio_de_Nota_Fiscal romaneio(owner);
//   romaneio.ID_Empresa = …; romaneio.ID_Serie = …; romaneio.ID_Nota_Fiscal = …; romaneio.ID_Terceiro = …;
//   romaneio.Procurar_Itens_NF();
//   romaneio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QString>

class QWidget;

class TrptRomaneio_de_Nota_Fiscal {
public:
    explicit TrptRomaneio_de_Nota_Fiscal(QWidget *owner = nullptr);

    // ---- Public fields, set by the caller ----
    int ID_Empresa = 0;
    int ID_Serie = 0;
    int ID_Nota_Fiscal = 0;
    int ID_Terceiro = 0;

    vx::ClientDataSet cdsFA_Nota_Fiscal_Item{QStringLiteral("cdsFA_Nota_Fiscal_Item")};
    vx::ClientDataSet cdsFA_Nota_Fiscal_Item_Comprimento{QStringLiteral("cdsFA_Nota_Fiscal_Item_Comprimento")};
    vx::report::Report qrpRomaneio_de_Nota_Fiscal;

    // Opens the invoice's items that have lengths (the lengths follow the current item).
    void Procurar_Itens_NF();
    // The title and the customer's two lines.
    void qrpRomaneio_de_Nota_FiscalBeforePrint();
    void Visualizar();

    // "000123/01"; empty when the order or its line is missing.
    static QString PV_Item(const vx::Field &Pedido, const vx::Field &Item);
    // "Endereço: street, number - complement - district - CEP: … - municipality - state".
    static QString Linha_Endereco(const QString &Endereco, const QString &Numero, const QString &Complemento, const QString &Bairro,
                                  const QString &CEP, const QString &Municipio, const QString &Estado);

private:
    void cdsFA_Nota_Fiscal_ItemAfterScroll();
    void Montar_Relatorio();

    QWidget *owner_;
    vx::report::DataSetRows itens_{cdsFA_Nota_Fiscal_Item};
    vx::report::DataSetRows comprimentos_{cdsFA_Nota_Fiscal_Item_Comprimento};
    QString titulo_, cliente_, endereco_;
};
