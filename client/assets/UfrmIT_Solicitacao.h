#pragma once
// "Cadastro de Solicitação": the users' IT service requests. A requester raises and changes the
// request part of his own pending requests (and is offered a mail to the IT responsible of the
// type when a new one is posted); the IT staff see every request and fill in the solution,
// whose date finalises it. Through the registry ID_Solicitacao_Selecionada is taken as a
// property, and Solicitacao_Incluir and Processo_Envio_Email_Finalizado left as properties.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
class DBMemo;
} // namespace vx

class TfrmIT_Solicitacao : public TfrmPadraoCadastro {
public:
    explicit TfrmIT_Solicitacao(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Solicitacao_Selecionada = 0; // in: the one request to show; 0 = every one the user sees
    bool Solicitacao_Incluir = false;   // from "Incluir" until the new request is posted
    bool Processo_Envio_Email_Finalizado = false;

    vx::ClientDataSet cdsIT_Solicitacao{QStringLiteral("cdsIT_Solicitacao")};
    vx::ClientDataSet cdsIT_Tipo_Solicitacao{QStringLiteral("cdsIT_Tipo_Solicitacao")};
    vx::ClientDataSet cdsIT_Tipo_Solicitacao_Item{QStringLiteral("cdsIT_Tipo_Solicitacao_Item")};
    vx::ClientDataSet cdsSolicitante{QStringLiteral("cdsSolicitante")};
    vx::ClientDataSet cdsResponsavel_Atendimento{QStringLiteral("cdsResponsavel_Atendimento")};

    QLineEdit *edtCodigo = nullptr, *edtStatus = nullptr;
    QGroupBox *gbSolicitacao = nullptr, *gbSolucao = nullptr;
    vx::DBLookupComboBox *dblkpTipo = nullptr, *dblkpCategoria = nullptr, *dblkpSolicitante = nullptr, *dblkpResponsavel_Atendimento = nullptr;
    vx::DBDateEdit *dbdeData_Solicitacao = nullptr, *dbdePrevisao = nullptr, *dbdeData_Solucao = nullptr;
    vx::DBMemo *dbmDescricao_Solicitacao = nullptr, *dbmDescricao_Solucao = nullptr;
    QComboBox *cbPrioridade = nullptr;
    QPushButton *btnFinalizar = nullptr;

    // Whether the user is of the IT staff (read at creation).
    bool Equipe_TI() const { return equipeTI_; }

    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnExcluirClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void btnFinalizarClick();

    // The status, the priority and the lists of the current request.
    void Mostrar_Solicitacao();
    void done(int result) override;

private:
    void Abrir_Solicitacoes(const QString &Sentenca);
    void Carregar_Listas();
    void Habilitar_Solicitacao(bool Sim);
    void Habilitar_Solucao(bool Sim);
    bool Finalizada() const;
    void Enviar_Notificacao();
    bool equipeTI_ = false;
};
