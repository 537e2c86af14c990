#pragma once
// TfrmFA_Nota_Fiscal_Carta_Correcao ("Carta de Correção de NF-e"): the correction letters of the
// current company's authorised NF-e. The writer records a letter (1) and finalises it (4); the
// approver named in it approves (2), rejects (5) or returns it (1); the server's NF-e service
// sends an approved letter as the event 110110 (3), after which it prints.
//
// Opened by the menu, by the pending-approvals button (ID_Responsavel_Aprovacao_CCe_Selecionado:
// that approver's letters awaiting approval) and by the invoice window on an event 110110
// (ID_Serie_Selecionada, ID_Nota_Fiscal_Selecionada, Tipo_Evento_Selecionado and
// ID_NFe_Evento_Selecionado: that event's letters); each also a property of the same name.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;

namespace vx {
class DBMemo;
}

class TfrmFA_Nota_Fiscal_Carta_Correcao : public TfrmPadraoCadastro {
public:
    explicit TfrmFA_Nota_Fiscal_Carta_Correcao(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Serie_Selecionada = 0;
    int ID_Nota_Fiscal_Selecionada = 0;
    QString Tipo_Evento_Selecionado;
    int ID_NFe_Evento_Selecionado = 0;
    int ID_Responsavel_Aprovacao_CCe_Selecionado = 0;

    vx::ClientDataSet cdsFA_Nota_Fiscal_Carta_Correcao{QStringLiteral("cdsFA_Nota_Fiscal_Carta_Correcao")};

    QPushButton *btnBuscar_Nota_Fiscal = nullptr;
    QPushButton *btnProcura_Responsavel_Aprovacao = nullptr;
    QPushButton *btnAprovar = nullptr;
    QPushButton *btnReprovar = nullptr;
    QPushButton *btnDevolver = nullptr;
    QPushButton *btnFinalizar = nullptr;
    vx::DBMemo *reDescricao_Carta_Correcao = nullptr;
    QLineEdit *edtResp_Inclusao = nullptr;
    QLineEdit *edtResp_Aprovacao = nullptr;
    QLineEdit *edtStatus_Carta_Correcao = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void FormKeyDown(QKeyEvent &Key) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void btnImprimirClick() override;
    void btnBuscar_Nota_FiscalClick();
    void btnProcura_Responsavel_AprovacaoClick();
    void btnFinalizarClick();
    void btnAprovarClick();
    void btnReprovarClick();
    void btnDevolverClick();
    // The permission, "Finalizar", the names, the status and the approval buttons of the row.
    void cdsFA_Nota_Fiscal_Carta_CorrecaoAfterScroll();
    void cdsFA_Nota_Fiscal_Carta_CorrecaoNewRecord();
    // The editor's text without accents, tabs and line breaks, trimmed, into the row; the
    // editor read-only until the next edit.
    void Limpar_Texto();

private:
    vx::Field *Campo(const char *Nome) const;
    int Status_Atual() const;
    void Editor_Editavel(bool Sim);
    void Alterar_Status(int Status);
    void Recarregar(int Serie, int Nota, int Carta);
    QString Filtro_Empresa() const;

    bool Permite_Alteracao = false;
    int Responsavel_Padrao = 0;
};

// The invoice window's NF-e events: an event 110110 opens the letters it registered (nothing
// for another event, or a list without the event's keys).
void Abrir_Cartas_Correcao_do_Evento(QWidget *Dono, const vx::ClientDataSet &Eventos);
