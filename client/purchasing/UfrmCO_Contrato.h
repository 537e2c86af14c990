#pragma once
// Purchase contracts: for one supplier and a validity period, the prices and tax rates of the
// items the company buys repeatedly. The creator enters and finalises a contract, its approver
// approves, reproves or returns it (each with a notice written in the e-mail dialog before the
// step goes out), a holder of behaviour 17 cancels an active one, and the receipts of an active
// contract are managed from here. The items and the receipts are windows of their own, opened
// by name.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmCO_Contrato : public TfrmPadraoCadastro {
public:
    explicit TfrmCO_Contrato(QWidget *owner = nullptr);

    // ---- Window state ----
    int ID_Terceiro = 0;           // the supplier chosen in the search
    int ID_Condicao_Pagamento = 0; // the payment condition chosen in the search
    bool Solicitacao_Incluir = false;
    bool Permissao_Cancelamento_Contrato = false; // behaviour 17
    bool Aprovacao = false;                       // an approval is under way: the board is told too
    bool Processo_Finalizado = false;             // the last notice was written and sent on
    // The contracts handled by a workflow step, kept in the list whatever their new status or
    // company ("or ID_Contrato = N" after the default conditions).
    QList<int> Contratos_Mantidos;

    // ---- Datasets ----
    vx::ClientDataSet cdsCO_Contrato{QStringLiteral("cdsCO_Contrato")};
    vx::ClientDataSet cdsCO_Contrato_Item{QStringLiteral("cdsCO_Contrato_Item")};
    vx::ClientDataSet cdsStatus_Contrato{QStringLiteral("cdsStatus_Contrato")};
    vx::ClientDataSet cdsPG_Origem_Compra{QStringLiteral("cdsPG_Origem_Compra")};
    vx::DataSource dsCO_Contrato_Item;

    // ---- Components ----
    QLineEdit *edtResponsavel_Inclusao = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Contrato = nullptr;
    QLineEdit *edtFornecedor = nullptr;
    QToolButton *btnProcura_Fornecedor = nullptr;
    vx::DBEdit *edtCNPJ = nullptr;
    QLineEdit *edtCondicao_Pagamento = nullptr;
    QToolButton *btnProcura_Cond_Pagto = nullptr;
    vx::DBLookupComboBox *dblkpOrigem_Compra = nullptr;
    vx::DBDateEdit *dbdeData_Inicial_Contrato = nullptr;
    vx::DBDateEdit *dbdeData_Final_Contrato = nullptr;
    QGroupBox *gbAprovacao = nullptr;
    QLineEdit *edtResponsavel_Aprovacao = nullptr;
    QToolButton *btnProcura_Outro_Responsavel = nullptr;
    QPushButton *btnAprova_Contrato = nullptr;
    QPushButton *btnReprova_Contrato = nullptr;
    QPushButton *btnDevolve_Contrato = nullptr;
    QPushButton *btnFinalizar = nullptr;
    QPushButton *btnCancelar_Contrato = nullptr;
    QLabel *lbAguardando_Aprovacao = nullptr;
    QPushButton *btnRecebimento = nullptr;
    vx::DBGrid *gridItem_Contrato = nullptr;

    // ---- Handlers ----
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnFiltrarClick() override;
    void btnProcura_FornecedorClick();
    void btnProcura_Cond_PagtoClick();
    void btnProcura_Outro_ResponsavelClick();
    void gridItem_ContratoDblClick();
    void btnFinalizarClick();
    void btnAprova_ContratoClick();
    void btnReprova_ContratoClick();
    void btnDevolve_ContratoClick();
    void btnCancelar_ContratoClick();
    void btnRecebimentoClick();

    // The current company's contracts the user created (1 to 3), those active with a receipt
    // waiting for his approval and those waiting for his approval, then the kept ones.
    QString Sentenca_Padrao() const;
    // The origin of purchase is open to the supplier: 1 always, another while the supplier's
    // entry has not expired.
    bool Validar_Origem_Compra();
    // Writes the notice in the e-mail dialog; when it was written, sends the command and, once
    // the server took it, delivers the notice (to the board too with Diretoria). Whether the
    // notice was written.
    bool Enviar_EMail_Notificacao(const QString &Assunto, const QString &Corpo, bool Diretoria, const QString &Comando);

protected:
    int Campo(const char *Coluna) const; // 0 when null or no contract
    // The current contract's header texts (not while a new one is entered), items and buttons.
    void Mostrar_Contrato();
    void Carregar_Dados_Contrato();
    void Limpar_Cabecalho();
    void Abrir_Itens();
    void Habilitar_Botoes();
    void Habilitar_Campos(bool Status_1, bool Status_3);
    void Preparar_Inclusao_Contrato();
    bool Existe_Contrato_Ativo_Terceiro();
    int Contar_Recebimentos(const QString &Condicao) const;
    // Sends the workflow command; the server's refusal is shown. Whether it was taken.
    bool Enviar_Comando_Contrato(const QString &Comando, int Contrato);
    // Keeps the contract in the list, opens it again and goes back to it.
    void Manter_e_Recarregar(int Contrato);
    void Recarregar_Contratos(int Contrato);
    void Reabrir(const QString &Sentenca, int Contrato);
    QString Corpo_Aprovacao(const QString &Inicio) const;

private:
    bool Reabrindo_ = false;
    int Condicao_ao_Alterar_ = 0; // the payment condition when the edit of an active contract began
};
