#pragma once
// Register of the carriers of the current company: name, person type with its CNPJ/CPF,
// state registration, address with its municipality (chosen through the municipality
// search), availability and charging type.
//
// The registered number is typed only when the carrier is created, and the person type that
// gives its form is chosen then too: both stay as saved during an edit, so an edit never
// clears a number it cannot retype. A number already registered in the company is refused
// on insert.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {
class DBComboBox;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmPG_Transportadora : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Transportadora(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Transportadora{QStringLiteral("cdsPG_Transportadora")};
    vx::ClientDataSet cdsPG_Tipo_Cobranca_Transporte{QStringLiteral("cdsPG_Tipo_Cobranca_Transporte")};

    vx::DBEdit *dbedtNome_Razao_Transportadora = nullptr;
    vx::DBComboBox *dbcbTipo_de_Pessoa = nullptr;
    vx::DBEdit *dbedtCNPJ_CPF_Transportadora = nullptr;
    QLabel *lblCNPJ_CPF_Transportadora = nullptr;
    QPushButton *btnProcurar_Produto = nullptr; // the municipality search
    QLineEdit *edtNome_Municipio = nullptr;
    QLineEdit *edtNome_Estado = nullptr;
    QLineEdit *edtNome_Pais = nullptr;
    vx::DBComboBox *dbcbTransportadora_Disponivel = nullptr;
    vx::DBLookupComboBox *dblkpID_Tipo_Cobranca_Transporte = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void Ds_padraoDataChange(vx::Field *Field) override;

    // The person type chosen by the user: the number is cleared and takes its label and mask.
    void dbcbTipo_de_PessoaChange();
    // Leaving the number while editing: a number with wrong check digits is refused.
    void dbedtCNPJ_CPF_TransportadoraExit();
    void btnProcurar_ProdutoClick();

private:
    void Habilitar_Controles(bool Habilitar, bool Inclusao);
    void Mostrar_Tipo_de_Pessoa();
    void Mostrar_Nomes();

    bool Operacao_Inclusao = false;
};
