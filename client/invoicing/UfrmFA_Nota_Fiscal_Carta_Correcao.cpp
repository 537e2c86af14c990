/*
 * Runs the window where a correction letter for an NF-e is written, finalised, approved, rejected,
 * returned and printed. Nearly everything hangs on the current row's status: Status_Atual reads
 * it, and the after-scroll routine turns it into enabled buttons and displayed names. Edits are
 * saved through the base form, whereas status changes go out as an XML command from
 * Alterar_Status. Both then pass through Recarregar, which reopens Sentenca_SQL_Atual and finds
 * the same letter again by its three keys, so that query must match the list on screen.
 */
#include "client/invoicing/UfrmFA_Nota_Fiscal_Carta_Correcao.h"

#include "client/invoicing/UfrmFA_Procura_Nota_Fiscal.h"
#include "client/invoicing/UrptFA_Impressao_Evento_CCe.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>

namespace carta_correcao {

// Sizes in characters: the editor cuts longer text to the maximum as it is entered, while the
// minimum is tested on the cleaned text when the letter is confirmed.
constexpr int Tamanho_Maximo = 1000;
constexpr int Tamanho_Minimo = 15;

// The current user's parent entity (0 when none): a new letter's default approver.
int Pai_do_Usuario()
{
    // IsNull covers a user without a parent, and the default of strToIntDef covers an answer that
    // isn't a number, such as empty text when no row matches. Both give 0, which callers read as
    // "no default approver".
    return vx::strToIntDef(
        Select_Generico_Valor_SFA(QStringLiteral("Select IsNull(ID_Entidade_Pai, 0) as ID_Entidade_Pai  From CA_Entidade  Where ID_Entidade = %1")
                                      .arg(vx::sqlNumber(frmMain->Entidade_Atual)))
            .trimmed(),
        0);
}

} // namespace carta_correcao

TfrmFA_Nota_Fiscal_Carta_Correcao::TfrmFA_Nota_Fiscal_Carta_Correcao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFA_Nota_Fiscal_Carta_Correcao"));
    setWindowTitle(QStringLiteral("Carta de Correção de NF-e"));
    Atalhos_Somente_Habilitados = true;
    btnImprimir->setVisible(true);

    using vx::FieldType;
    auto form = Formulario(cdsFA_Nota_Fiscal_Carta_Correcao);
    auto nota = form.row();
    // Written by the invoice search and the numbering, never typed.
    nota.edit({"ID_Serie", "Série", FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    nota.edit({"ID_Nota_Fiscal", "NF-e", FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    btnBuscar_Nota_Fiscal = nota.layout().button(QStringLiteral("btnBuscar_Nota_Fiscal"), QStringLiteral("..."), [this] { btnBuscar_Nota_FiscalClick(); });
    nota.edit({"ID_Carta_Correcao", "Carta de Correção", FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    edtStatus_Carta_Correcao = nota.layout().field<QLineEdit>(QStringLiteral("Status"), QStringLiteral("edtStatus_Carta_Correcao"));
    edtStatus_Carta_Correcao->setReadOnly(true);
    btnFinalizar = nota.layout().button(QStringLiteral("btnFinalizar"), QStringLiteral("Finalizar"), [this] { btnFinalizarClick(); });
    // These hidden fields have no control of their own. The status and the two people appear as
    // names in the plain read-only boxes, which the code has to refill whenever the ids change.
    form.field({"ID_Status_Carta_Correcao", "Status", FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_Resp_Inclusao", "Responsável", FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_Resp_Aprovacao", "Responsável Aprovação", FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_Serie_NFe_Evento", "Série Evento", FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_Nota_Fiscal_NFe_Evento", "NF-e Evento", FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_NFe_Evento", "Evento", FieldType::Integer, 0, vx::Hidden});
    form.field({"Tipo_Evento", "Tipo Evento", FieldType::String, 10, vx::Hidden});
    reDescricao_Carta_Correcao = form.memo({"Descricao_Carta_Correcao", "Descrição", FieldType::String, carta_correcao::Tamanho_Maximo},
                                           QStringLiteral("reDescricao_Carta_Correcao"));
    // Locked from the start. Inserting or altering unlocks it through Editor_Editavel, and
    // Limpar_Texto locks it again.
    reDescricao_Carta_Correcao->setReadOnly(true);
    // The layout takes at most 1000 characters.
    QObject::connect(reDescricao_Carta_Correcao, &QPlainTextEdit::textChanged, reDescricao_Carta_Correcao, [this] {
        // Pasting 1200 characters keeps the first 1000. setPlainText fires textChanged once more,
        // but that second pass finds exactly 1000, which is not above the limit, so it ends there.
        // The cursor is moved because replacing the text sends it back to the start.
        const QString texto = reDescricao_Carta_Correcao->toPlainText();
        if (texto.size() > carta_correcao::Tamanho_Maximo) {
            reDescricao_Carta_Correcao->setPlainText(texto.left(carta_correcao::Tamanho_Maximo));
            reDescricao_Carta_Correcao->moveCursor(QTextCursor::End);
        }
    });
    // Leaving the editor cleans its text.
    vx::onFocusOut(reDescricao_Carta_Correcao, [this] {
        // The read-only test keeps a mere click through a locked editor from rewriting the field.
        if (!reDescricao_Carta_Correcao->isReadOnly())
            Limpar_Texto();
    });

    auto resp = form.group(QStringLiteral("gbResponsaveis"), QStringLiteral("Responsáveis"));
    auto inclusao = resp.row();
    inclusao.edit({"Data_Inclusao", "Data Inclusão", FieldType::DateTime})->setReadOnly(true);
    edtResp_Inclusao = inclusao.layout().field<QLineEdit>(QStringLiteral("Responsável Inclusão"), QStringLiteral("edtResp_Inclusao"));
    edtResp_Inclusao->setReadOnly(true);
    auto aprovacao = resp.row();
    aprovacao.edit({"Data_Aprovacao", "Data Aprovação", FieldType::DateTime})->setReadOnly(true);
    edtResp_Aprovacao = aprovacao.layout().field<QLineEdit>(QStringLiteral("Responsável Aprovação"), QStringLiteral("edtResp_Aprovacao"));
    edtResp_Aprovacao->setReadOnly(true);
    btnProcura_Responsavel_Aprovacao = aprovacao.layout().button(QStringLiteral("btnProcura_Responsavel_Aprovacao"), QStringLiteral("..."),
                                                                 [this] { btnProcura_Responsavel_AprovacaoClick(); });
    btnAprovar = aprovacao.layout().button(QStringLiteral("btnAprovar"), QStringLiteral("Aprovar"), [this] { btnAprovarClick(); });
    btnAprovar->setToolTip(QStringLiteral("Aprovar"));
    btnReprovar = aprovacao.layout().button(QStringLiteral("btnReprovar"), QStringLiteral("Reprovar"), [this] { btnReprovarClick(); });
    btnReprovar->setToolTip(QStringLiteral("Cancelar"));
    btnDevolver = aprovacao.layout().button(QStringLiteral("btnDevolver"), QStringLiteral("Devolver"), [this] { btnDevolverClick(); });
    btnDevolver->setToolTip(QStringLiteral("Devolver"));
    form.stretch();
    btnBuscar_Nota_Fiscal->setEnabled(false);
    btnProcura_Responsavel_Aprovacao->setEnabled(false);

    // The handlers are attached before the table is opened, so they are in place for its first
    // rows. The direct call after the opening sets the buttons and name boxes even if the list
    // comes back empty.
    cdsFA_Nota_Fiscal_Carta_Correcao.afterScroll = [this](vx::ClientDataSet &) { cdsFA_Nota_Fiscal_Carta_CorrecaoAfterScroll(); };
    cdsFA_Nota_Fiscal_Carta_Correcao.onNewRecord = [this](vx::ClientDataSet &) { cdsFA_Nota_Fiscal_Carta_CorrecaoNewRecord(); };
    // The starting list holds letters being written (1), awaiting approval (4) and approved but
    // not yet sent (2). Sent (3) and rejected (5) letters are reached through the filter or from
    // their event.
    Abrir_Cadastro(QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Carta_Correcao"),
                   QStringLiteral("Select *  From FA_Nota_Fiscal_Carta_Correcao A Where A.ID_Status_Carta_Correcao In (1, 4, 2) ")
                       + Filtro_Empresa() + QStringLiteral(" Order By A.ID_Serie, A.ID_Nota_Fiscal, A.ID_Carta_Correcao"));
    cdsFA_Nota_Fiscal_Carta_CorrecaoAfterScroll();
}

// The letter's invoice belongs to the current company.
QString TfrmFA_Nota_Fiscal_Carta_Correcao::Filtro_Empresa() const
{
    // Starts with " and" and refers to the alias A, so it can only follow a query that names the
    // letters table A and already has a Where clause.
    return QStringLiteral(" and (Select Count(*) From FA_Nota_Fiscal N Where N.ID_Serie = A.ID_Serie and N.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
                          " and N.ID_Empresa = %1) > 0")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual));
}

vx::Field *TfrmFA_Nota_Fiscal_Carta_Correcao::Campo(const char *Nome) const
{
    return cdsFA_Nota_Fiscal_Carta_Correcao.fieldByName(QString::fromLatin1(Nome));
}

int TfrmFA_Nota_Fiscal_Carta_Correcao::Status_Atual() const
{
    const vx::ClientDataSet &ds = cdsFA_Nota_Fiscal_Carta_Correcao;
    // Gives 0 when the table is closed or has no rows. That equals none of the letter statuses, so
    // the alter, delete, finalise and print checks refuse without testing for a row themselves.
    return ds.active() && !ds.isEmpty() ? int(Campo("ID_Status_Carta_Correcao")->asInteger()) : 0;
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::Editor_Editavel(bool Sim)
{
    reDescricao_Carta_Correcao->setReadOnly(!Sim);
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::FormShow()
{
    // The opener leaves its selection as properties with these names. They are picked up before
    // the base show step, so the list is already narrowed when that step runs.
    vx::takeProperty(this, "ID_Serie_Selecionada", ID_Serie_Selecionada);
    vx::takeProperty(this, "ID_Nota_Fiscal_Selecionada", ID_Nota_Fiscal_Selecionada);
    vx::takeProperty(this, "Tipo_Evento_Selecionado", Tipo_Evento_Selecionado);
    vx::takeProperty(this, "ID_NFe_Evento_Selecionado", ID_NFe_Evento_Selecionado);
    vx::takeProperty(this, "ID_Responsavel_Aprovacao_CCe_Selecionado", ID_Responsavel_Aprovacao_CCe_Selecionado);
    // An event needs its four keys together and wins over an approver. If neither selection is
    // complete, the list opened by the constructor stays.
    if (ID_Serie_Selecionada > 0 && ID_Nota_Fiscal_Selecionada > 0 && ID_NFe_Evento_Selecionado > 0 && !Tipo_Evento_Selecionado.trimmed().isEmpty()) {
        // The event's keys alone pick the letters, whatever their status, so a letter already sent
        // can be shown and printed from here.
        Sentenca_SQL_Atual = QStringLiteral("Select *  From FA_Nota_Fiscal_Carta_Correcao  Where ID_Serie_NFe_Evento = %1"
                                            "   and ID_Nota_Fiscal_NFe_Evento = %2   and Tipo_Evento = %3   and ID_NFe_Evento = %4")
                                 .arg(vx::sqlNumber(ID_Serie_Selecionada), vx::sqlNumber(ID_Nota_Fiscal_Selecionada),
                                      vx::sqlText(Tipo_Evento_Selecionado), vx::sqlNumber(ID_NFe_Evento_Selecionado));
        Reabrir_Tabela(cdsFA_Nota_Fiscal_Carta_Correcao, Sentenca_SQL_Atual);
    } else if (ID_Responsavel_Aprovacao_CCe_Selecionado > 0) {
        // The narrowed query is kept in Sentenca_SQL_Atual because Recarregar reopens that text.
        // Opening the table with a query not stored there would make the list jump back after a
        // save.
        Sentenca_SQL_Atual = QStringLiteral("Select *  From FA_Nota_Fiscal_Carta_Correcao A Where A.ID_Status_Carta_Correcao = 4"
                                            "   and A.ID_Resp_Aprovacao = %1")
                                 .arg(vx::sqlNumber(ID_Responsavel_Aprovacao_CCe_Selecionado))
                             + Filtro_Empresa() + QStringLiteral(" Order By A.ID_Serie, A.ID_Nota_Fiscal, A.ID_Carta_Correcao");
        Reabrir_Tabela(cdsFA_Nota_Fiscal_Carta_Correcao, Sentenca_SQL_Atual);
    }
    TfrmPadraoCadastro::FormShow();
    cdsFA_Nota_Fiscal_Carta_CorrecaoAfterScroll();
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::FormKeyDown(QKeyEvent &Key)
{
    const Qt::KeyboardModifiers mods = Key.modifiers() & ~Qt::KeypadModifier;
    if ((mods & Qt::ControlModifier) && (Status_Atual() != vx::domain::Status_Carta_Correcao::Em_Digitacao || Key.key() == Qt::Key_I)) {
        Key.accept();
        return;
    }
    TfrmPadraoCadastro::FormKeyDown(Key);
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::cdsFA_Nota_Fiscal_Carta_CorrecaoAfterScroll()
{
    // Also called directly after saves, cancels and reloads, so it must rely on nothing but the
    // current row and the editing state.
    const vx::ClientDataSet &ds = cdsFA_Nota_Fiscal_Carta_Correcao;
    const bool linha = ds.active() && !ds.isEmpty();
    const int status = Status_Atual();
    Permite_Alteracao = status == vx::domain::Status_Carta_Correcao::Em_Digitacao;
    // Finalising acts on the stored row, so the button stays off during an insert or edit.
    btnFinalizar->setEnabled(Permite_Alteracao && !Editando());
    // An id of 0 or less gives an empty name without a lookup.
    const auto nome = [](qint64 id) { return id > 0 ? Retornar_Descricao_Entidade(int(id)) : QString(); };
    edtResp_Inclusao->setText(linha ? nome(Campo("ID_Resp_Inclusao")->asInteger()) : QString());
    Responsavel_Padrao = carta_correcao::Pai_do_Usuario();
    const qint64 aprovador = linha ? Campo("ID_Resp_Aprovacao")->asInteger() : 0;
    edtResp_Aprovacao->setText(nome(aprovador));
    edtStatus_Carta_Correcao->setText(
        status > 0 ? Select_Generico_Valor_SFA(QStringLiteral("Select Descr_Status_Carta_Correcao  From FA_Status_Carta_Correcao"
                                                              "  Where ID_Status_Carta_Correcao = %1")
                                                   .arg(vx::sqlNumber(status)))
                         .trimmed()
                   : QString());
    // Approving, rejecting and returning share one condition: the letter awaits approval, the
    // current user is the approver named in it, and no edit is open. A user who is not that
    // approver sees the letter with the three buttons off.
    const bool aprova = status == vx::domain::Status_Carta_Correcao::Aguardando_Aprovacao && aprovador == frmMain->Entidade_Atual && !Editando();
    btnAprovar->setEnabled(aprova);
    btnReprovar->setEnabled(aprova);
    btnDevolver->setEnabled(aprova);
}

// Now, the writer, "being written" and the user's parent entity as the approver.
void TfrmFA_Nota_Fiscal_Carta_Correcao::cdsFA_Nota_Fiscal_Carta_CorrecaoNewRecord()
{
    // Data_Inclusao and the writer are stamped when the row is created, not when it is saved.
    Campo("Data_Inclusao")->setAsDateTime(vx::now());
    Campo("ID_Resp_Inclusao")->setAsInteger(frmMain->Entidade_Atual);
    Campo("ID_Status_Carta_Correcao")->setAsInteger(vx::domain::Status_Carta_Correcao::Em_Digitacao);
    // With no parent entity the approver is left unset rather than stored as 0, and can be picked
    // with the search button.
    if (Responsavel_Padrao > 0)
        Campo("ID_Resp_Aprovacao")->setAsInteger(Responsavel_Padrao);
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::btnIncluirClick()
{
    btnBuscar_Nota_Fiscal->setEnabled(true);
    btnProcura_Responsavel_Aprovacao->setEnabled(true);
    reDescricao_Carta_Correcao->clear();
    Editor_Editavel(true);
    // Must come before the base insert, because the new-record handler copies Responsavel_Padrao
    // into the row.
    Responsavel_Padrao = carta_correcao::Pai_do_Usuario();
    TfrmPadraoCadastro::btnIncluirClick();
    // The name boxes are not bound to the row, so they are filled by hand to match the ids that
    // the new-record handler has just stored.
    edtResp_Inclusao->setText(Retornar_Descricao_Entidade(frmMain->Entidade_Atual));
    edtResp_Aprovacao->setText(Responsavel_Padrao > 0 ? Retornar_Descricao_Entidade(Responsavel_Padrao) : QString());
    btnFinalizar->setEnabled(false);
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::btnAlterarClick()
{
    // Checked here as well as by the shortcut filter, since the button can be pressed on a row of
    // any status.
    if (Status_Atual() != vx::domain::Status_Carta_Correcao::Em_Digitacao) {
        vx::information(QStringLiteral("Status da Carta de Correção não permite Alteração"));
        return;
    }
    btnBuscar_Nota_Fiscal->setEnabled(true);
    btnProcura_Responsavel_Aprovacao->setEnabled(true);
    Editor_Editavel(true);
    TfrmPadraoCadastro::btnAlterarClick();
    btnFinalizar->setEnabled(false);
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::btnExcluirClick()
{
    // Cleared first so that a refused deletion does not leave the success of an earlier save
    // behind.
    Atualizacao_OK = false;
    if (Status_Atual() != vx::domain::Status_Carta_Correcao::Em_Digitacao) {
        vx::information(QStringLiteral("Status da Carta de Correção não permite Exclusão"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    // Goes back to the default query, so a selection made by an event or approver ends with a
    // deletion. The after-scroll routine then shows whichever row is current.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsFA_Nota_Fiscal_Carta_Correcao, Sentenca_SQL_Atual);
    cdsFA_Nota_Fiscal_Carta_CorrecaoAfterScroll();
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::Limpar_Texto()
{
    // Each step is trimmed again because replacing a tab or removing a line break can leave blanks
    // at the ends. The result goes to the field only during an insert or edit, but the editor is
    // locked either way.
    QString texto = Remover_Acentos(reDescricao_Carta_Correcao->toPlainText()).trimmed();
    texto = Substituir_Tabulacoes_por_Espaco(texto).trimmed();
    texto = Remover_Quebras_de_Linha(texto).trimmed();
    if (cdsFA_Nota_Fiscal_Carta_Correcao.isEditing())
        Campo("Descricao_Carta_Correcao")->setAsString(texto);
    Editor_Editavel(false);
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::btnconfirmarClick()
{
    // btnAprovarClick reads this flag after calling here, so the early returns below must leave it
    // false.
    Atualizacao_OK = false;
    if (!cdsFA_Nota_Fiscal_Carta_Correcao.isEditing())
        return;
    if (!Gravar_Controle_Atual())
        return;
    // Cleaning comes before the length test, so padding does not count. "  correcao ok  " has 15
    // characters as typed but 11 once trimmed, and is refused.
    Limpar_Texto();
    btnBuscar_Nota_Fiscal->setEnabled(false);
    if (Campo("Descricao_Carta_Correcao")->asString().size() < carta_correcao::Tamanho_Minimo) {
        vx::information(QStringLiteral("Descrição da Carta de Correção obrigatoriamente deve possuir no mínimo 15 caracteres."));
        // Limpar_Texto has just locked the editor, so it must be unlocked for the user to lengthen
        // the text.
        Editor_Editavel(true);
        reDescricao_Carta_Correcao->setFocus();
        return;
    }
    // The keys are read before saving because the reload reopens the table and loses the position.
    // Recarregar uses them to return to this letter.
    const int serie = int(Campo("ID_Serie")->asInteger());
    const int nota = int(Campo("ID_Nota_Fiscal")->asInteger());
    const int carta = int(Campo("ID_Carta_Correcao")->asInteger());
    TfrmPadraoCadastro::btnconfirmarClick();
    if (Atualizacao_OK) {
        Recarregar(serie, nota, carta);
        btnProcura_Responsavel_Aprovacao->setEnabled(false);
    }
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // The base cancel comes first, so that the after-scroll call at the end sees the row out of
    // editing and can switch "Finalizar" and the approval buttons back on.
    btnBuscar_Nota_Fiscal->setEnabled(false);
    btnProcura_Responsavel_Aprovacao->setEnabled(false);
    Editor_Editavel(false);
    cdsFA_Nota_Fiscal_Carta_CorrecaoAfterScroll();
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::btnFiltrarClick()
{
    // The filter looks over every letter of the company's invoices, whatever the status.
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From FA_Nota_Fiscal_Carta_Correcao A Where A.ID_Serie > 0 ") + Filtro_Empresa()
                          + QStringLiteral(" Order By A.ID_Serie, A.ID_Nota_Fiscal, A.ID_Carta_Correcao");
    TfrmPadraoCadastro::btnFiltrarClick();
    cdsFA_Nota_Fiscal_Carta_CorrecaoAfterScroll();
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::Recarregar(int Serie, int Nota, int Carta)
{
    // The letter may no longer fit the query: in an approver's list, which asks for status 4, an
    // approved letter drops out. The locate then finds nothing, and the buttons and names follow
    // whichever row is current.
    Reabrir_Tabela(cdsFA_Nota_Fiscal_Carta_Correcao, Sentenca_SQL_Atual);
    cdsFA_Nota_Fiscal_Carta_Correcao.locate(QStringLiteral("ID_Serie;ID_Nota_Fiscal;ID_Carta_Correcao"),
                                            {vx::Value(Serie), vx::Value(Nota), vx::Value(Carta)});
    cdsFA_Nota_Fiscal_Carta_CorrecaoAfterScroll();
}

// The invoice search's numbers, never cut from its key.
void TfrmFA_Nota_Fiscal_Carta_Correcao::btnBuscar_Nota_FiscalClick()
{
    if (!cdsFA_Nota_Fiscal_Carta_Correcao.isEditing())
        return;
    TfrmFA_Procura_Nota_Fiscal procura(this);
    procura.Procura_Com_TreeView = true;
    procura.Seleciona_Capa = true;
    procura.btnProcura_Cliente->setVisible(true);
    vx::showModal(procura);
    // Closing the search without a choice leaves the row as it was.
    if (!procura.Item_Selecionado || procura.ID_Nota_Fiscal_Selecionada <= 0)
        return;
    const int serie = procura.ID_Serie_Selecionada;
    const int nota = procura.ID_Nota_Fiscal_Selecionada;
    Campo("ID_Serie")->setAsInteger(serie);
    Campo("ID_Nota_Fiscal")->setAsInteger(nota);
    // Counts the invoice's letters in any status but 3, so a rejected letter (5) holds up a new
    // one just as an unfinished one does.
    const QString pendentes = Select_Generico_Valor_SFA(
        QStringLiteral("Select Count(*) as Contador  From FA_Nota_Fiscal_Carta_Correcao  Where ID_Serie = %1   and ID_Nota_Fiscal = %2"
                       "   and ID_Status_Carta_Correcao <> 3")
            .arg(vx::sqlNumber(serie), vx::sqlNumber(nota)));
    if (vx::strToIntDef(pendentes.trimmed(), 0) > 0) {
        vx::information(QStringLiteral("Existe um Evento de Carta de Correção Pendente para a NF-e informada.\rVerifique!!!"));
        return;
    }
    // Letters are numbered per invoice, and only on insert, so an altered letter keeps its number.
    // An invoice with letters 1 and 2 gets 3, and one without letters gets 0 + 1 = 1.
    if (cdsFA_Nota_Fiscal_Carta_Correcao.state() == vx::DataSetState::Insert) {
        const QString maior = Select_Generico_Valor_SFA(
            QStringLiteral("Select IsNull(Max(ID_Carta_Correcao), 0) as Maior  From FA_Nota_Fiscal_Carta_Correcao  Where ID_Serie = %1"
                           "   and ID_Nota_Fiscal = %2")
                .arg(vx::sqlNumber(serie), vx::sqlNumber(nota)));
        Campo("ID_Carta_Correcao")->setAsInteger(vx::strToIntDef(maior.trimmed(), 0) + 1);
    }
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::btnProcura_Responsavel_AprovacaoClick()
{
    if (!cdsFA_Nota_Fiscal_Carta_Correcao.isEditing())
        return;
    const TResponsavel_Escolhido escolhido = Procurar_Responsavel(this, 3);
    if (escolhido.ID <= 0)
        return;
    Campo("ID_Resp_Aprovacao")->setAsInteger(escolhido.ID);
    // The box shows a name looked up from the id, so it is refreshed along with the field.
    edtResp_Aprovacao->setText(Retornar_Descricao_Entidade(escolhido.ID));
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::Alterar_Status(int Status)
{
    // The keys are taken first because they are needed twice: in the command, and to find the
    // letter again after the reload.
    const int serie = int(Campo("ID_Serie")->asInteger());
    const int nota = int(Campo("ID_Nota_Fiscal")->asInteger());
    const int carta = int(Campo("ID_Carta_Correcao")->asInteger());
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("alterar_status_fa_carta_correcao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_serie"), QString::number(serie));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_nota_fiscal"), QString::number(nota));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_carta_correcao"), QString::number(carta));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_status_carta_correcao"), QString::number(Status));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFA, comando);
    // Reloading before the message means the user reads a refusal with the letter's stored status
    // already on screen.
    Recarregar(serie, nota, carta);
    // The refreshed row shows whether the status changed; a refusal is told too.
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::btnFinalizarClick()
{
    // Repeats the condition that enables the button, so the command is not sent for a row that is
    // being edited or has moved on.
    if (Editando() || Status_Atual() != vx::domain::Status_Carta_Correcao::Em_Digitacao)
        return;
    if (!vx::confirm(QStringLiteral("Confirma a finalização deste Evento da Carta de Correção?")))
        return;
    Alterar_Status(vx::domain::Status_Carta_Correcao::Aguardando_Aprovacao);
    vx::information(QStringLiteral("Evento de Carta de Correção da NF-e será enviado a Secretaria da Fazenda do Estado após Aprovação do "
                                   "Responsável\rAguarde retorno referente a solicitação."));
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::btnAprovarClick()
{
    if (!vx::confirm(QStringLiteral("Confirma a Aprovação deste Evento da Carta de Correção?")))
        return;
    // The approval date is the approver's own save; then the status.
    cdsFA_Nota_Fiscal_Carta_Correcao.edit();
    Campo("Data_Aprovacao")->setAsDateTime(vx::now());
    Editor_Editavel(false);
    btnconfirmarClick();
    if (!Atualizacao_OK)
        return;
    Alterar_Status(vx::domain::Status_Carta_Correcao::Aprovada);
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::btnReprovarClick()
{
    if (!vx::confirm(QStringLiteral("Confirma a Reprovação deste Evento da Carta de Correção?")))
        return;
    // A rejected letter leaves the starting list, which does not include status 5.
    Alterar_Status(vx::domain::Status_Carta_Correcao::Reprovada);
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::btnDevolverClick()
{
    if (!vx::confirm(QStringLiteral("Confirma a Devolução deste Evento da Carta de Correção?")))
        return;
    // Back in the writer's hands, the letter can be altered, deleted or finalised again.
    Alterar_Status(vx::domain::Status_Carta_Correcao::Em_Digitacao);
}

void TfrmFA_Nota_Fiscal_Carta_Correcao::btnImprimirClick()
{
    // Only a letter authorised by SEFAZ prints. The starting list holds none, so the user gets
    // there through the filter or from the event.
    if (Status_Atual() != vx::domain::Status_Carta_Correcao::Autorizada_SEFAZ) {
        vx::information(QStringLiteral("Status da Carta de Correção não permite a impressão!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma a Impressão do Evento da Carta de Correção?")))
        return;
    TrptFA_Impressao_Evento_CCe relatorio(this);
    relatorio.Abrir(int(Campo("ID_Serie")->asInteger()), int(Campo("ID_Nota_Fiscal")->asInteger()),
                    int(Campo("ID_Carta_Correcao")->asInteger()));
    relatorio.Visualizar();
}

void Abrir_Cartas_Correcao_do_Evento(QWidget *Dono, const vx::ClientDataSet &Eventos)
{
    if (!Eventos.active() || Eventos.isEmpty())
        return;
    // findField is used so that a list lacking one of these columns gives a null to test, and the
    // call ends quietly.
    const auto campo = [&](const char *Nome) { return Eventos.findField(QString::fromLatin1(Nome)); };
    const vx::Field *tipo = campo("Tipo_Evento");
    const vx::Field *serie = campo("ID_Serie");
    const vx::Field *nota = campo("ID_Nota_Fiscal");
    const vx::Field *evento = campo("ID_NFe_Evento");
    if (!tipo || !serie || !nota || !evento || tipo->asString().trimmed() != QLatin1String("110110"))
        return;
    // The property names must match those FormShow takes. A renamed one would leave its value at
    // the default, and the window would open with its ordinary list.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Nota_Fiscal_Carta_Correcao"), Dono, [&](QWidget &janela) {
        janela.setProperty("ID_Serie_Selecionada", int(serie->asInteger()));
        janela.setProperty("ID_Nota_Fiscal_Selecionada", int(nota->asInteger()));
        janela.setProperty("Tipo_Evento_Selecionado", tipo->asString().trimmed());
        janela.setProperty("ID_NFe_Evento_Selecionado", int(evento->asInteger()));
    });
}

void registerWindows_UfrmFA_Nota_Fiscal_Carta_Correcao()
{
    // The name is the key under which Abrir_Cartas_Correcao_do_Evento asks the registry for this
    // window, so the two must stay equal.
    vx::registerWindow<TfrmFA_Nota_Fiscal_Carta_Correcao>(QStringLiteral("TfrmFA_Nota_Fiscal_Carta_Correcao"));
}
