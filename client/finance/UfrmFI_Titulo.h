#pragma once
// "Cadastro de Títulos": the receivable and payable titles chosen through the title search.
// The user includes a title by hand, alters what may still change and cancels a title with a
// reason; each of them goes to the server as "update_fi_titulo" (never through the provider),
// whose refusal is shown with the record left in editing, and the list is read again. The
// window opens the related windows: movements, change and bank-instruction histories,
// re-parcelling, the third party, the invoice or goods receipt behind the title. A title at the
// bank may be asked written off ("solicitacao_de_baixa_de_titulo", the movement it made
// previewed), an overdue title's interest computed while altering it, and a payable's slip line
// typed and checked before it is stored ("atribuir_fi_codigo_de_barras").
//
// Public field (a property of the same name through the registry): ID_Titulo, the title to
// show alone; 0 opens the title search at the first activation.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QDate>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
class DBMemo;
} // namespace vx

class TfrmFI_Titulo : public TfrmPadraoCadastro {
public:
    explicit TfrmFI_Titulo(QWidget *owner = nullptr);

    int ID_Titulo = 0;

    vx::ClientDataSet cdsFI_Titulo{QStringLiteral("cdsFI_Titulo")};
    vx::ClientDataSet cdsFI_Status_Titulo{QStringLiteral("cdsFI_Status_Titulo")};
    vx::ClientDataSet cdsFI_Especie_Titulo{QStringLiteral("cdsFI_Especie_Titulo")};
    vx::ClientDataSet cdsCA_Entidade{QStringLiteral("cdsCA_Entidade")};

    // ---- Components ----
    QToolButton *btnCancelar_Titulo = nullptr;
    QToolButton *btnMovimentos_do_Titulo = nullptr;
    QToolButton *btnHistorico_de_Alteracoes = nullptr;
    QToolButton *btnHistorico_de_Instrucoes = nullptr;
    QToolButton *btnReparcelamento = nullptr;
    QToolButton *btnSolicitacao_de_Baixa = nullptr;
    QToolButton *btnPG_Terceiro = nullptr;
    QToolButton *btnDocumento_Fiscal = nullptr;
    QToolButton *btnAtribuir_Codigo_Barras = nullptr;
    QPushButton *btnConfirma_Alteracao_Codigo_Barras = nullptr;
    QPushButton *btnCancela_Alteracao_Codigo_Barras = nullptr;
    vx::DBEdit *edtNumero_Titulo = nullptr;
    vx::DBEdit *edtParcela = nullptr;
    vx::DBEdit *edtSerie = nullptr;
    vx::DBEdit *edtNumero_Documento = nullptr;
    vx::DBEdit *edtNumero_Bancario = nullptr;
    vx::DBLookupComboBox *cboFI_Especie_Titulo = nullptr;
    vx::DBLookupComboBox *cboStatus = nullptr;
    vx::DBDateEdit *edtData_Emissao = nullptr;
    vx::DBDateEdit *edtData_Vencimento = nullptr;
    vx::DBCalcEdit *edtValor_Nominal = nullptr;
    vx::DBCalcEdit *edtValor_Saldo = nullptr;
    vx::DBCalcEdit *edtJuros_Valor = nullptr;
    vx::DBCalcEdit *edtJuros_Saldo = nullptr;
    vx::DBCalcEdit *edtMulta_Valor = nullptr;
    vx::DBCalcEdit *edtMulta_Saldo = nullptr;
    vx::DBCalcEdit *edtValor_Abatimento = nullptr;
    vx::DBMemo *edtObservacao = nullptr;
    QLineEdit *edtTerceiro = nullptr;
    QLineEdit *edtTerceiro_Cobranca = nullptr;
    QLineEdit *edtDescricao_da_Conta = nullptr;
    QLineEdit *edtGrupo = nullptr;
    QLineEdit *edtResp_Inclusao = nullptr;
    QLineEdit *edtResp_Alteracao = nullptr;
    QLineEdit *edtResp_Cancelamento = nullptr;
    QLineEdit *edtTroca = nullptr;
    QLineEdit *edtEmpresa_Nome_Fantasia = nullptr;
    QLineEdit *edtEmpresa_Conta = nullptr;
    QLineEdit *edtCodigo_de_Barras = nullptr;
    QToolButton *btnTerceiro = nullptr;
    QToolButton *btnTerceiro_Cobranca = nullptr;
    QToolButton *btnTroca = nullptr;
    QPushButton *btnCalcular_Juros = nullptr;
    QCheckBox *cbNao_Transferir_para_Banco = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnFiltrarClick() override;
    void btnCancelar_TituloClick();
    void btnMovimentos_do_TituloClick();
    void btnHistorico_de_AlteracoesClick();
    void btnHistorico_de_InstrucoesClick();
    void btnReparcelamentoClick();
    void btnSolicitacao_de_BaixaClick();
    void btnCalcular_JurosClick();
    void btnPG_TerceiroClick();
    void btnDocumento_FiscalClick();
    void btnTerceiroClick();
    void btnTerceiro_CobrancaClick();
    void btnTrocaClick();
    void btnAtribuir_Codigo_BarrasClick();
    // Run on every key typed in the bar-code edit: "Aprovar" only for a line that checks
    // against the title's nominal value and due date.
    void Validar_Linha_Digitavel();
    void btnConfirma_Alteracao_Codigo_BarrasClick();
    void btnCancela_Alteracao_Codigo_BarrasClick();
    void cboFI_Especie_TituloChange();
    void cdsFI_TituloAfterScroll();
    void cdsFI_TituloAfterInsert();
    void cdsFI_TituloAfterEdit();

    // The list again with the select in force; after an inclusion it also shows the user's
    // newest active title and goes to the last row, otherwise it stays on the same title.
    void Atualizar_Lista_de_Titulos(bool Posicionar_no_Ultimo);
    // The due-date change notice to the finance supervisors; false when the user gave it up.
    bool Enviar_Email_Alteracao_Data_de_Vencimento();

    bool Conta_em_Carteira = false;

private:
    void Abrir_Procura_de_Titulos();
    void Carregar_Descricoes_do_Titulo();
    bool Verificar_Titulo_Alterado_por_Outro_Processo();
    bool Verificar_Titulo_em_Movimento_Nao_Finalizado();
    bool Verificar_Titulo_em_Bordero_Aguardando_Envio();
    bool Titulo_ja_Existe();
    // The third party picked in the search (customers preselected); null when none.
    vx::Value Escolher_Terceiro();
    // Any balance apart from its value: something of the title was settled.
    bool Titulo_Movimentado() const;
    // Cancelled or liquidated.
    bool Titulo_Encerrado() const;
    // Outside open movements and batches awaiting sending; otherwise the message of the case.
    bool Titulo_Livre(const QString &Em_Movimento, const QString &Em_Bordero);
    // Sends "update_fi_titulo" of the kind (1 inclusion, 2 alteration, 5 cancellation) and
    // shows the server's refusal; true when it was accepted.
    bool Enviar_Update_FI_Titulo(int Tipo);
    int Inteiro(const char *Campo) const;
    vx::Decimal Valor(const char *Campo) const;
    // The value and the day the title had when it was read.
    vx::Decimal Valor_Lido(const char *Campo) const;
    QDate Data_Lida(const char *Campo) const;
    void Completar_Campo(vx::DBEdit *Edit, const char *Campo, int Tamanho);
    // Leaves the bar-code entry: the edit and its buttons off, the toolbar back, the list read again.
    void Encerrar_Codigo_de_Barras();

    bool Flag_Abertura = true;
    bool Valor_Somente_Leitura = false;
    vx::Decimal Valor_Anterior_do_Titulo, Valor_Anterior_do_Abatimento, Juros_Anterior, Juros_Saldo_Anterior, Multa_Anterior,
        Multa_Saldo_Anterior, Diferenca_Juros, Diferenca_Multa;
    QDate Vencimento_Anterior_do_Titulo;
    QString Motivo_Cancelamento;
    QString Motivo_da_Ultima_Alteracao;
    bool Processo_Envio_Email_Finalizado = false;
};
