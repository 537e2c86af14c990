#pragma once
// The titles created inside an open movement, by mode of ID_Tipo_Movimento_Item: credit and
// debit notices a bank reports, cheques received, third parties' duplicates received and the
// cheques the company issues. "Incluir Lançamento" sends the title with its line through
// "update_fi_titulo"; "Excluir Lançamentos" takes the chosen ones out. The caller sets
// ID_Movimento, ID_Tipo_Movimento, ID_Tipo_Movimento_Item and Apenas_Visualizar_Lancamentos.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class Tfrm_Movto_Financeiro_Titulos_Incluidos : public QDialog {
public:
    explicit Tfrm_Movto_Financeiro_Titulos_Incluidos(QWidget *owner = nullptr);
    ~Tfrm_Movto_Financeiro_Titulos_Incluidos() override;

    int ID_Movimento = 0, ID_Tipo_Movimento = 0, ID_Tipo_Movimento_Item = 0;
    bool Apenas_Visualizar_Lancamentos = false;
    int ID_Terceiro = 0, ID_Terceiro_Cobranca = 0, ID_Conta_Debito_Credito = 0, ID_Especie_Titulo_a_Ser_Incluido = 0;

    vx::ClientDataSet cdsLancamentos{QStringLiteral("cdsLancamentos")};
    vx::DataSource dsLancamentos;
    vx::ClientDataSet cdsEmpresa{QStringLiteral("cdsEmpresa")};
    vx::ClientDataSet cdsGrupo_Conta{QStringLiteral("cdsGrupo_Conta")};
    vx::ClientDataSet cdsConta{QStringLiteral("cdsConta")};

    // ---- Components ----
    vx::DBLookupComboBox *dblkpEmpresa = nullptr, *dblkpGrupo_Conta = nullptr, *dblkpConta = nullptr;
    QLineEdit *edtTerceiro = nullptr, *edtTerceiro_Cobranca = nullptr;
    QPushButton *btnTerceiro = nullptr, *btnTerceiro_Cobranca = nullptr;
    QLineEdit *edtTitulo = nullptr, *edtParcela = nullptr, *edtSerie_Documento = nullptr, *edtNumero_Documento = nullptr, *edtObservacao = nullptr;
    vx::DBDateEdit *edtEmissao = nullptr, *edtVencimento = nullptr;
    vx::DBCalcEdit *edtValor_Nominal = nullptr;
    QGroupBox *gbConta_Cheque_Emitido = nullptr;
    QLineEdit *edtEmpresa_Conta = nullptr, *edtGrupo_Conta_Cheque = nullptr, *edtConta_Cheque = nullptr;
    QPushButton *btnConta_Cheque = nullptr;
    QPushButton *btnIncluir = nullptr, *btnExcluir = nullptr;
    vx::DBGrid *DBGLancamentos = nullptr;
    QLabel *lbTotal_Lancado = nullptr;

    // ---- Handlers ----
    void FormShow();
    void Carregar_Contas();
    void Carregar_Lancamentos_do_Movimento();
    void Limpar_Campos_do_Lancamento();
    void btnTerceiroClick();
    void btnTerceiro_CobrancaClick();
    bool edtTituloExit();
    bool edtParcelaExit();
    void btnConta_ChequeClick();
    void btnIncluirClick();
    void btnExcluirClick();

    // The refusal of "Incluir Lançamento" (empty when every check passes).
    QString Recusa_da_Inclusao();
    // "update_fi_titulo" of the typed title, as sent.
    QString Comando_Incluir_Titulo() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Habilitar_Exclusao();
};
