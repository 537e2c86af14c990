#pragma once
// Purchase requisitions of non-productive material and services: the requisitioner enters a
// requisition with its items and sends it to an approver of his choice, who approves, reproves
// or returns it, each with a notice written in the e-mail dialog before the action goes out.
// The approved requisitions are the non-productive purchasing officer's list.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBGrid;
class DBLookupComboBox;
class DBEdit;
} // namespace vx

class TfrmCO_Requisicao : public TfrmPadraoCadastro {
public:
    explicit TfrmCO_Requisicao(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Responsavel_Aprovacao = 0; // the approver whose name is shown
    int ID_Responsavel_Aquisicao = 0; // the requisitioner whose name is shown
    bool Inclusao_Requisicao = false; // the edit under way started as an insertion
    QString Sentenca_SQL;             // the last select of a person
    int ID_Requisicao_Atual = 0;      // the requisition current when an insertion began

    // ---- Datasets ----
    vx::ClientDataSet cdsCO_Requisicao{QStringLiteral("cdsCO_Requisicao")};
    vx::ClientDataSet cdsRequisicao_Item{QStringLiteral("cdsRequisicao_Item")};
    vx::ClientDataSet cdsStatus_Requisicao{QStringLiteral("cdsStatus_Requisicao")};
    vx::ClientDataSet cdsResponsaveis{QStringLiteral("cdsResponsaveis")};
    vx::DataSource dsRequisicao_Item;

    // ---- Components ----
    QLineEdit *edtResponsavel_Aquisicao = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Requisicao = nullptr;
    vx::DBEdit *dbeObservacao_Geral = nullptr;
    vx::DBGrid *dbgRequisicao_Item = nullptr;
    QGroupBox *gbAprovacao = nullptr;
    QLineEdit *edtResponsavel_Aprovacao = nullptr;
    QToolButton *btnProcura_Outro_Responsavel = nullptr;
    QToolButton *btnAprova_Requisicao = nullptr;
    QToolButton *btnReprovar_Requisicao = nullptr;
    QToolButton *btnDevolver_ao_Remetente = nullptr;
    QPushButton *btnFinalizar = nullptr;

    // ---- Handlers ----
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnFiltrarClick() override;
    void btnProcura_Outro_ResponsavelClick();
    void dbgRequisicao_ItemDblClick();
    void btnFinalizarClick();
    void btnAprova_RequisicaoClick();
    void btnReprovar_RequisicaoClick();
    void btnDevolver_ao_RemetenteClick();

    // The requisitions of the user: the approved ones for the purchasing officer, else his own
    // being entered or waiting and those waiting for his approval.
    QString Selecao_Padrao() const;

protected:
    int Campo(const char *Coluna) const; // 0 when null or no requisition
    // Loads one person into cdsResponsaveis; his name, or "" when there is none.
    QString Carregar_Responsavel(const QString &Condicao);
    void Mostrar_Requisicao_Atual();
    void Abrir_Itens();
    void Habilitar_Botoes();
    void Reabrir_na_Requisicao(int Requisicao);
    // Reproval and return: the notice to the requisitioner listing the items, then the command.
    void Encerrar_Aprovacao(bool Reprovar);
    // The notice is written first; the command goes out only then, and the notice is delivered
    // only when the server took the command.
    void Notificar_e_Enviar(const QString &Assunto, const QString &Corpo, int Destinatario, const QString &Comando,
                            const QString &Responsavel);

private:
    bool Reabrindo_ = false;
};
