#pragma once
// TfrmFA_Procura_Saidas_por_Transportadora ("Filtro de Saídas por Transportadora"): the criteria
// of the shipments by carrier (customer, carrier, freight payer, the customer's municipality, the
// issue and exit periods) composed into Sentenca_SQL; empty when it closed without filtering. It
// closes by itself when another window becomes active.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QLineEdit;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

// The invoices that left on a loading whose gate entry, truck and carrier exist, with their value
// increased by the goods they returned, of one company (0 lists nothing).
QString Sentenca_Saidas_por_Transportadora(int ID_Empresa);

class TfrmFA_Procura_Saidas_por_Transportadora : public QDialog {
public:
    explicit TfrmFA_Procura_Saidas_por_Transportadora(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Transportadora = 0;
    int ID_Terceiro = 0;
    int ID_Pais = 0;
    int Codigo_Estado = 0;
    int ID_Municipio = 0;
    QString Sentenca_SQL;

    vx::ClientDataSet cdsPG_Responsavel_Frete{QStringLiteral("cdsPG_Responsavel_Frete")};
    QLineEdit *edtCliente = nullptr, *edtTransportadora = nullptr, *edtMunicipio = nullptr, *edtEstado = nullptr, *edtPais = nullptr;
    vx::DBLookupComboBox *dblkpResponsavel_Frete = nullptr;
    vx::DBDateEdit *edtEmissao_Inicial = nullptr, *edtEmissao_Final = nullptr, *edtSaida_Inicial = nullptr, *edtSaida_Final = nullptr;

    void btnClienteClick();
    void btnTransportadoraClick();
    void btnMunicipioClick();
    void btnFiltrarClick();

    void done(int result) override;
};
