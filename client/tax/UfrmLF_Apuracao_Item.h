#pragma once
// The itemised adjustments of one tax assessment and one item type (LF_Apuracao_Item). An ICMS
// assessment's item carries its adjustment code and exactly one supporting reference: a goods
// receipt, an invoice of the current company, an invoice of a branch not received here, or a
// process or collection document; filling one group clears the others.
//
// Inputs (fields, or properties when opened by name): ID_LF_Apuracao and Tipo_de_Apuracao (the
// item type). Output: Estado_do_Cliente_Exige_Preenchimento_de_Codigo_de_Ajuste_de_ICMS.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QGroupBox;
class QLineEdit;
namespace vx {
class DBComboBox;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmLF_Apuracao_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmLF_Apuracao_Item(QWidget *owner = nullptr);

    qint64 ID_LF_Apuracao = 0;
    qint64 Tipo_de_Apuracao = 0;
    bool Estado_do_Cliente_Exige_Preenchimento_de_Codigo_de_Ajuste_de_ICMS = false;

    vx::ClientDataSet cdsLF_Apuracao_Item{QStringLiteral("cdsLF_Apuracao_Item")};
    vx::ClientDataSet cdsLF_Tipo_Apuracao_Item{QStringLiteral("cdsLF_Tipo_Apuracao_Item")};
    vx::ClientDataSet cdsPG_Filial{QStringLiteral("cdsPG_Filial")};

    vx::DBLookupComboBox *dblkpID_Tipo_Apuracao_Item = nullptr;
    vx::DBEdit *dbedtCodigo_de_Ajuste_Lancto = nullptr;
    QGroupBox *gbRecebimento = nullptr;
    QLineEdit *edtRecebimento = nullptr;
    QLineEdit *edtTerceiro_Recebimento = nullptr;
    QLineEdit *edtEmissao_Recebimento = nullptr;
    QLineEdit *edtValor_Recebimento = nullptr;
    QGroupBox *gbNota_Fiscal = nullptr;
    QLineEdit *edtNota_Fiscal = nullptr;
    QLineEdit *edtTerceiro_Nota_Fiscal = nullptr;
    QLineEdit *edtEmissao_Nota_Fiscal = nullptr;
    QLineEdit *edtValor_Nota_Fiscal = nullptr;
    QGroupBox *gbFilial = nullptr;
    vx::DBLookupComboBox *dblkpFilial_ID_Empresa = nullptr;
    QLineEdit *edtFilial_Nota_Fiscal = nullptr;
    QLineEdit *edtEmissao_Filial = nullptr;
    QLineEdit *edtValor_Filial = nullptr;
    QGroupBox *gbProcesso = nullptr;
    vx::DBComboBox *dbcbInfAdic_Indicador_de_Origem = nullptr;

    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void done(int result) override;

    void edtRecebimentoExit();
    void edtNota_FiscalExit();
    void edtFilial_Nota_FiscalExit();
    void Processo_Exit();

private:
    enum Grupo { Recebimento, Nota_Fiscal, Filial, Processo };
    void Limpar_Outros_Grupos(Grupo Mantido);
    void Mostrar_Vinculos();
    void Habilitar_Entradas(bool Sim);
    void Novo_Item();
};
