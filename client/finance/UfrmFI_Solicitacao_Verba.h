#pragma once
// "Cadastro de Solicitação de Verba": the requests of the current company waiting for the current
// user: his own open ones (status 1) and the finalised ones he signs (status 2). The author writes
// and finalises; the signer approves (behaviour 154, after confirming the items' values).
// ID_Solicitacao_Verba_Solicitada > 0 opens the window on that one request of company
// ID_Empresa_SV_Solicitada instead.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBGrid;
class DBDateEdit;
class DBEdit;
} // namespace vx

class TfrmFI_Solicitacao_Verba : public TfrmPadraoCadastro {
public:
    explicit TfrmFI_Solicitacao_Verba(QWidget *owner = nullptr);

    int ID_Solicitacao_Verba_Solicitada = 0; // in
    int ID_Empresa_SV_Solicitada = 0;        // in

    vx::ClientDataSet cdsFI_Solicitacao_Verba{QStringLiteral("cdsFI_Solicitacao_Verba")};
    vx::ClientDataSet cdsFI_Solicitacao_Verba_Item{QStringLiteral("cdsFI_Solicitacao_Verba_Item")};
    vx::DataSource dsFI_Solicitacao_Verba_Item;

    vx::DBEdit *dbedtDescr_Geral_SV = nullptr;
    QLineEdit *edtRep_Inclusao = nullptr;
    QLineEdit *edtRespAssinatura = nullptr;
    QPushButton *btnFinalizar = nullptr;
    QPushButton *btnAprova = nullptr;
    QPushButton *btnReprova = nullptr;
    QPushButton *btnDevolver = nullptr;
    QToolButton *btnTroca_Responsavel = nullptr;
    QToolButton *btnMovimentos_SV = nullptr;
    vx::DBGrid *dbgSV_Itens = nullptr;

    void FormShow() override;
    void btnFiltrarClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnCancelarClick() override;
    void btnconfirmarClick() override;
    void btnFinalizarClick();
    void btnAprovaClick();
    void btnReprovaClick();
    void btnDevolverClick();
    void btnTroca_ResponsavelClick();
    void btnMovimentos_SVClick();
    void dbgSV_ItensDblClick();
    void cdsFI_Solicitacao_VerbaAfterScroll();
    void Atualizar_Lista_de_Solicitacoes(bool Apos_Inclusao);

private:
    qint64 Inteiro(const char *Nome) const;
    bool Registro_Atual() const;
    // Only the author changes or deletes, and only while the request is open.
    bool Autor_da_Solicitacao_Aberta(const QString &Mensagem_Status);
    // The signer's decision; false, with the server's refusal shown, when it was refused.
    bool Alterar_Status(int Status_Novo);
    // Reprove (4) or return (1): the e-mail first, the decision only once it went.
    void Reprovar_ou_Devolver(int Status_Novo, const QString &Confirmacao, const QString &Acao, const QString &Feito);
    // The notice of a decision to the author and the signer (and, approving, the company's
    // board approver), written in the e-mail dialog; false when it was not sent.
    bool Enviar_EMail_Solicitacao_Verba(const QString &Assunto, const QString &Texto, bool Aprovacao);
    void Abrir_Itens();
    // Paid or on a movement still open: its payments would be left without a request.
    bool Solicitacao_com_Pagamentos();

    bool Processo_Finalizado = false;
};
