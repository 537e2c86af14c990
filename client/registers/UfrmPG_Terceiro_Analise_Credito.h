#pragma once
// The credit analyses of a customer's CNPJ root ("Cadastro de Análise de Crédito Terceiro"):
// a request with the requested limit and the customer's situation at that moment, then
// triage, management approval, the credit analysis proper and the final approval. Each step
// after the request is recorded by the server ("alterar_status_analise_credito",
// "aprov_repr_canc_analise_credito"); returns and reprovals notify the people concerned by
// e-mail. At most one analysis of a root is open (status other than 6, 7, 9 and 10).
//
// Opened by the third-party register through the registry, with the property ID_Terceiro and
// the caption set before it is shown:
//
//   vx::WindowRegistry::instance().open("TfrmPG_Terceiro_Analise_Credito", this, [&](QWidget &w) {
//       w.setProperty("ID_Terceiro", terceiro);
//       w.setWindowTitle("Cadastro de Análise de Crédito Terceiro - " + fantasia);
//   });

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <QList>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TAnexos_Analise_Credito;
namespace vx {
class DBCalcEdit;
class DBComboBox;
class DBMemo;
} // namespace vx

class TfrmPG_Terceiro_Analise_Credito : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Terceiro_Analise_Credito(QWidget *owner = nullptr);
    ~TfrmPG_Terceiro_Analise_Credito() override;

    // ---- Public fields ----
    int ID_Terceiro = 0;       // the third party whose root is analysed (set by the opener)
    QString Raiz_CNPJ;         // first 8 characters of its stored CNPJ
    QString Caminho_Download;  // the workstation's folder of the root's attachments

    vx::ClientDataSet cdsPG_Terceiro_Analise_Credito{QStringLiteral("cdsPG_Terceiro_Analise_Credito")};

    // ---- Components ----
    QGroupBox *grpCabecalho = nullptr;
    QGroupBox *grpResponsaveis = nullptr;
    QGroupBox *grpObservacoes = nullptr;
    QGroupBox *grpSituacao_Apos_Analise = nullptr;
    vx::DBComboBox *dbcbTipo_de_Analise_Credito = nullptr;
    vx::DBCalcEdit *dbcalcLimite_Solicitado = nullptr;
    vx::DBComboBox *dbcbBloqueado_Venda_Atual = nullptr;
    vx::DBComboBox *dbcbBloqueado_Producao_Atual = nullptr;
    QLineEdit *edtStatus = nullptr;
    QLineEdit *edtResp_Inclusao = nullptr;
    QLineEdit *edtResp_Aprov_Triagem = nullptr;
    QLineEdit *edtData_Aprov_Triagem = nullptr;
    QLineEdit *edtResp_Aprov_Gerencia = nullptr;
    QLineEdit *edtData_Aprov_Gerencia = nullptr;
    QLineEdit *edtResp_Analise_Credito = nullptr;
    QLineEdit *edtData_Conclusao_Analise_Credito = nullptr;
    QLineEdit *edtResp_Aprov_Final = nullptr;
    QLineEdit *edtData_Aprovacao_Final = nullptr;
    QPushButton *btnResp_Aprov_Gerencia = nullptr; // "..."
    QPushButton *btnAprovar_Triagem = nullptr;
    QPushButton *btnReprovar_Triagem = nullptr;
    QPushButton *btnDevolver_Triagem = nullptr;
    QPushButton *btnAprovar_Gerencia = nullptr;
    QPushButton *btnReprovar_Gerencia = nullptr;
    QPushButton *btnDevolver_Gerencia = nullptr;
    QPushButton *btnDevolver_Credito = nullptr;
    vx::DBMemo *dbmObservacao_Analise_Credito = nullptr;
    QLabel *lblObs_Restrita = nullptr; // "Para Diretoria:"
    vx::DBMemo *dbmObs_Restrita_Analise_Credito = nullptr;
    QPushButton *btnFinalizar = nullptr;
    QPushButton *btnConcluir_Analise = nullptr;
    QPushButton *btnAprovar_Final = nullptr;
    QPushButton *btnReprovar_Final = nullptr;
    QPushButton *btnDevolver_Final = nullptr;
    QPushButton *btnInformacoes_Comerciais = nullptr;
    TAnexos_Analise_Credito *Anexos = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnExcluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void btnResp_Aprov_GerenciaClick();
    void btnFinalizarClick();
    void btnConcluir_AnaliseClick();
    void btnAprovar_TriagemClick();
    void btnReprovar_TriagemClick();
    void btnDevolver_TriagemClick();
    void btnAprovar_GerenciaClick();
    void btnReprovar_GerenciaClick();
    void btnDevolver_GerenciaClick();
    void btnDevolver_CreditoClick();
    void btnAprovar_FinalClick();
    void btnReprovar_FinalClick();
    void btnDevolver_FinalClick();
    void btnInformacoes_ComerciaisClick();

    // ---- Routines ----
    // Reopens the list with Sentenca_SQL_Atual, on the last row or on the analysis that was
    // current, and redraws.
    void Atualizar_Lista_Analises(bool Ir_Para_Ultimo);
    // The customer's limits, blocks and limit taken at this moment, into the inserted row.
    void Carregar_Situacao_Atual_Cliente();
    // A + B + C - D of the root on Hoje: overdue titles, titles to fall due, orders still to
    // be invoiced, less credit notices.
    static QString Sentenca_Limite_Tomado(const QString &Raiz, const QDate &Hoje);
    void Limpar_Controles_Analise();
    void Habilitar_Controles_Analise();
    void Redesenhar_Analise();

private:
    vx::Field *Campo(const char *Nome) const;
    int Inteiro(const char *Nome) const;
    int Status() const;
    int Analise_Atual() const;
    bool Navegando() const { return !Editando(); }
    bool Possui(int Comportamento) const;
    bool Verificar_Aprovador_Final_Credito() const;
    // The decision (level and action codes) for the current analysis; the record is read again.
    void Enviar_Decisao_Analise_Credito(const QString &Nivel, const QString &Acao);
    // The compose dialog of a return (Devolucao) or a reproval to the fixed recipients; false
    // when the user cancelled it (nothing was sent).
    bool Notificar(const QString &Prefixo_Assunto, bool Devolucao, const QList<int> &Destinatarios);
    // Confirmation, notification and decision of a decision button.
    void Decidir(const QString &Confirmacao, const QString &Prefixo_Assunto, bool Devolucao, const QList<int> &Destinatarios,
                 const QString &Nivel, const QString &Acao);

    bool Aberto_ = false;
    bool Redesenhando_ = false;
};
