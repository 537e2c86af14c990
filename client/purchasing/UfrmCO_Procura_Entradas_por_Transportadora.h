#pragma once
// "Filtro de Entradas por Transportadora": a supplier, a carrier, a period of entry, who pays the
// freight and the supplier's locality; "Filtrar" lists the finalised receipts of the current
// company that came through the gate, by carrier, and previews them. Opened from the main menu.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
namespace vx {
class DBDateEdit;
} // namespace vx

class TfrmCO_Procura_Entradas_por_Transportadora : public QDialog {
public:
    explicit TfrmCO_Procura_Entradas_por_Transportadora(QWidget *owner = nullptr);

    int ID_Terceiro = 0;
    int ID_Transportadora = 0;
    int ID_Pais = 0;
    int Codigo_Estado = 0;
    int ID_Municipio = 0;

    vx::ClientDataSet cdsCO_Recebimento{QStringLiteral("cdsCO_Recebimento")};

    QLineEdit *edtRazao_Social = nullptr, *edtTransportadora = nullptr, *edtMunicipio = nullptr, *edtEstado = nullptr, *edtPais = nullptr;
    vx::DBDateEdit *edtData_Entrada_Inicial = nullptr, *edtData_Entrada_Final = nullptr;
    QComboBox *cmbResponsavel_Frete = nullptr;

    void btnFornecedorClick();
    void btnTransportadoraClick();
    void btnLocalidadeClick();
    void btnFiltrarClick();

    // The finalised receipts of a company that came through the gate, with a carrier and who
    // pays the freight, and their value increased by the goods they returned.
    static QString Sentenca(int ID_Empresa);
};
