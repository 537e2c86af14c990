#pragma once
// TfrmCE_Solicitacao_Movto_Estoque ("Solicitação de Movimento de Lote em Estoque"): requests for
// a manual entry into (type 36) or write-off from (type 37) stock of a quantity of one lot
// position or of one sub-product. The requester enters and finalises a request (status 1 → 2);
// the approver it names approves (3) or refuses (4) it. Each step is the status command
// "update_ce_solicitacao_movto_estoque", which the server checks and which, on approval, posts
// the movement; an approval also tells the board's system responsible by e-mail. The default
// list holds the requests waiting for the user's approval and the user's own new or finalised
// ones; the filter dialog lists any request of the company.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
namespace vx {
class DBCalcEdit;
class DBEdit;
class DBLookupComboBox;
class DBMemo;
} // namespace vx

class TfrmCE_Solicitacao_Movto_Estoque : public TfrmPadraoCadastro {
public:
    explicit TfrmCE_Solicitacao_Movto_Estoque(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCE_Solicitacao_Movto_Estoque{QStringLiteral("cdsCE_Solicitacao_Movto_Estoque")};
    vx::ClientDataSet cdsCE_Tipo_Movimento{QStringLiteral("cdsCE_Tipo_Movimento")};

    // ---- Controls ----
    vx::DBMemo *dbMemo_Justificativa = nullptr;
    QLineEdit *edtStatus = nullptr;
    QLineEdit *edtResp_Inclusao = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Movimento = nullptr;
    vx::DBCalcEdit *edtQuantidade = nullptr;
    vx::DBCalcEdit *edtCusto_do_Lote = nullptr;
    QLineEdit *edtLote = nullptr;
    QLabel *lbLote = nullptr;
    QPushButton *btnProcura_Lote = nullptr;
    QLineEdit *edtDescricao_SubProduto = nullptr;
    QPushButton *btnProcura_SubProduto = nullptr;
    QLineEdit *edtDescricao_CC = nullptr;
    QPushButton *btnProcura_Centro_Custo = nullptr;
    vx::DBEdit *edtConta_Contabil = nullptr;
    QLineEdit *edtDescricao_Conta_Contabil = nullptr;
    QLineEdit *edtResp_Aprovacao = nullptr;
    QPushButton *btnProcura_Outro_Responsavel = nullptr;
    QPushButton *btnAprovar = nullptr;
    QPushButton *btnReprovar = nullptr;
    QPushButton *btnFinalizar = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    // The display refresh: buttons by the stored status, descriptions of the current row.
    void cdsCE_Solicitacao_Movto_EstoqueAfterScroll();
    void cdsCE_Solicitacao_Movto_EstoqueAfterInsert();
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void btnProcura_LoteClick();
    void btnProcura_SubProdutoClick();
    void btnProcura_Outro_ResponsavelClick();
    void btnProcura_Centro_CustoClick();
    void dblkpTipo_MovimentoChange();
    void btnFinalizarClick();
    void btnAprovarClick();
    void btnReprovarClick();
    void Navegar(bool Yesno) override;

    // ---- Operations ----
    // The status stored on the server for the current request (0 when none).
    int Retornar_Status_Solicitacao();
    bool Verificar_Status_Permite_Alteracao();
    void Carregar_Descricoes_Solicitacao();
    void Recarregar_Solicitacoes(bool Ir_para_Ultimo);
    vx::Decimal Retornar_Saldo_Disponivel_Lote();
    bool Verificar_Saldo_Lote();
    // The current company's positive balances of the sub-product outside the process warehouse.
    vx::Decimal Retornar_Saldo_SubProduto();
    bool Verificar_Saldo_SubProduto();
    bool Verificar_Dispensa_Conta_Contra_Partida();
    bool Verificar_Aprovador_Todos_Produtos();
    // The approval e-mail's HTML body; every inserted value is escaped.
    QString Montar_Corpo_EMail_Aprovacao();
    // Sends the body to the board's system responsible; always true.
    bool Enviar_EMail_Aprovacao(int ID_Responsavel_Diretoria, const QString &Corpo);

private:
    vx::Field *Campo(const char *Nome) const;
    bool Lista_Vazia() const;
    // The write-off balance check of confirm, finalise and approve (only for type 37).
    bool Verificar_Saldo_Baixa();
    // Whether the request's approver may approve its product.
    bool Verificar_Produto_Aprovacao();
    // Lot fields required and sub-product not, or the reverse.
    void Exigir_Lote(bool Lote);
    // Sends the status command; false (the server's text shown) when refused.
    bool Enviar_Status(const QString &Responsavel, qint64 ID_Responsavel, int Status);
    int Tipo_Movimento() const;
    bool Mudando_Lote = false;
};
