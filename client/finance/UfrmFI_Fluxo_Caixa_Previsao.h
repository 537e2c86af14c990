#pragma once
// "Fluxo de Caixa Previsão": the company's forecast receipts and payments from today on, which
// no title records yet. Type 1 forecasts a supplier's invoice (supplier, number and issue date
// required, no description); any other type is a free-text forecast. The type is chosen on
// insert only; the responsible user and the inclusion moment are stamped on insert.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;

namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmFI_Fluxo_Caixa_Previsao : public TfrmPadraoCadastro {
public:
    explicit TfrmFI_Fluxo_Caixa_Previsao(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFI_Fluxo_Caixa_Previsao{QStringLiteral("cdsFI_Fluxo_Caixa_Previsao")};
    vx::ClientDataSet cdsFI_Fluxo_Caixa_Tipo_Lancto{QStringLiteral("cdsFI_Fluxo_Caixa_Tipo_Lancto")};

    vx::DBLookupComboBox *RxDBLkpID_Fluxo_Caixa_Tipo_Lancto = nullptr;
    vx::DBDateEdit *dbdeData_de_Previsao = nullptr;
    vx::DBEdit *dbedtDescricao_do_Lancamento = nullptr;
    QLineEdit *edtResponsavel = nullptr;
    vx::DBCalcEdit *dbcalcValor_do_Lancamento = nullptr;
    QPushButton *btnProcura_Fornecedor = nullptr;
    QLineEdit *edtFornecedor = nullptr;
    vx::DBEdit *dbedtSerie_Documento = nullptr;
    vx::DBEdit *dbedtNumero_Documento = nullptr;
    vx::DBDateEdit *dbdeData_de_Emissao = nullptr;

    // True while the record being edited was started with insert.
    bool Inclusao_de_Previsao = false;

    void Navegar(bool Yesno) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnCancelarClick() override;
    void btnconfirmarClick() override;
    void btnProcura_FornecedorClick();
    void cdsFI_Fluxo_Caixa_PrevisaoAfterScroll();

private:
    // Type 1 asks for the invoice and its supplier and takes no description; any other type (or
    // none) the other way round. The fields the type does not take are emptied.
    void Aplicar_Regra_Tipo_Lancamento();
    void Habilitar_Lancamento(bool Tipo, bool Habilitado);
    vx::Field *Campo(const char *Nome) const;
};
