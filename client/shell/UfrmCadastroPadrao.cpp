/*
 * Drives a data-entry window over one main dataset, reached through Ds_padrao. The automatic-edit
 * flag of that data source doubles as the editing state: including and altering switch it on, a
 * successful confirm or a cancel switches it off, and Navegar then brings buttons and pages into
 * line. Keys arrive through a filter on the application object and end in the toolbar's handlers.
 * Formulario has to run before Abrir_Cadastro, since binding and opening need the dataset
 * attached. A pick made with Abrirform travels through one static record that FormClose fills.
 */
#include "client/shell/UfrmCadastroPadrao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/URelatorio.h"
#include "client/shell/UfrmFiltrar.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowFit.h"
#include "platform/widgets/Modal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>

#include <stdexcept>

namespace {

// The pick of Abrirform, shared by every window of the class: one pick at a time.
struct Escolha {
    bool Ativa = false;
    QString Coluna;
    vx::Value Valor;
};

Escolha &escolha()
{
    static Escolha e;
    return e;
}

} // namespace

TfrmPadraoCadastro::TfrmPadraoCadastro(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPadraoCadastro"));
    setWindowTitle(QStringLiteral("Cadastro Padrão"));
    // CustomizeWindowHint switches off the default title bar, so only the hints named here appear;
    // there is no maximise button, in keeping with the fixed size set at the first show.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(688, 424);
    Ds_padrao.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto bar = form.toolBar(QStringLiteral("Too_padrao"));
    Too_padrao = bar.widget();
    btnIncluir = bar.button(QStringLiteral("btnIncluir"), QStringLiteral("incluir"),
                            QStringLiteral("Incluir|Inclui Registro <CTRL+I>"), [this] { btnIncluirClick(); });
    btnExcluir = bar.button(QStringLiteral("btnExcluir"), QStringLiteral("excluir"),
                            QStringLiteral("Excluir|Excluir Registro Atual <CTRL+D>"), [this] { btnExcluirClick(); });
    btnAlterar = bar.button(QStringLiteral("btnAlterar"), QStringLiteral("alterar"),
                            QStringLiteral("Alterar|Alterar Registro Atual <CTRL+A>"), [this] { btnAlterarClick(); });
    bar.separator();
    btnconfirmar = bar.button(QStringLiteral("btnconfirmar"), QStringLiteral("confirmar"),
                              QStringLiteral("Confirmar|Salva as Alterações <CTRL+S>"), [this] { btnconfirmarClick(); });
    btnCancelar = bar.button(QStringLiteral("btnCancelar"), QStringLiteral("cancelar"),
                             QStringLiteral("Cancelar|Cancela as Alterações <CTRL+C>"), [this] { btnCancelarClick(); });
    btnconfirmar->setEnabled(false);
    btnCancelar->setEnabled(false);
    bar.separator();
    btnPrimeiro = bar.button(QStringLiteral("btnPrimeiro"), QStringLiteral("primeiro"), QStringLiteral("Primeiro"),
                             [this] { btnPrimeiroClick(); });
    btnAnterior = bar.button(QStringLiteral("btnAnterior"), QStringLiteral("anterior"), QStringLiteral("Anterior"),
                             [this] { btnAnteriorClick(); });
    btnProximo = bar.button(QStringLiteral("btnProximo"), QStringLiteral("proximo"), QStringLiteral("Próximo"),
                            [this] { btnProximoClick(); });
    btnUltimo = bar.button(QStringLiteral("btnUltimo"), QStringLiteral("ultimo"), QStringLiteral("Último"),
                           [this] { btnUltimoClick(); });
    bar.separator();
    btnFiltrar = bar.button(QStringLiteral("btnFiltrar"), QStringLiteral("filtrar"), QStringLiteral("Filtrar"),
                            [this] { btnFiltrarClick(); });
    btnImprimir = bar.button(QStringLiteral("btnImprimir"), QStringLiteral("imprimir"), QStringLiteral("Imprimir"),
                             [this] { btnImprimirClick(); });
    btnImprimir->setVisible(false);

    auto pages = form.tabs(QStringLiteral("pcPadrao"), QTabWidget::South);
    pcPadrao = pages.widget();
    auto formulario = pages.page(QStringLiteral("tbsFormulario"), QStringLiteral("Formulário"));
    tbsFormulario = formulario.container();
    // A form taller than the screen scrolls inside its page; the toolbar stays in view.
    Conteudo_Formulario = formulario.scrolled(QStringLiteral("scbFormulario")).container();
    auto tabela = pages.page(QStringLiteral("tbsTabela"), QStringLiteral("Tabela"));
    tbsTabela = tabela.container();
    DBGPadrao = tabela.add(QStringLiteral("DBGPadrao"), new vx::DBGrid(&Ds_padrao));
    DBGPadrao->setReadOnly(true);
    DBGPadrao->setConfirmDelete(true);
    DBGPadrao->onTitleClick = [this](vx::Field *field) { DBGPadraoTitleClick(field); };
    DBGPadrao->onDoubleClick = [this] { DBGPadraoDblClick(); };
    tbsFormulario->setProperty("Tag", 0);
    tbsTabela->setProperty("Tag", 0);
    pcPadrao->setCurrentWidget(tbsFormulario);

    // Key preview: every key of the window's controls passes through eventFilter first.
    qApp->installEventFilter(this);
}

TfrmPadraoCadastro::~TfrmPadraoCadastro()
{
    // Removed first, so that no key event reaches eventFilter while the window is partly
    // destroyed.
    qApp->removeEventFilter(this);
    // Named with its class because virtual dispatch in this destructor stops at this class anyway;
    // an override in a descendant is not run.
    vx::guarded([this] { TfrmPadraoCadastro::FormDestroy(); });
    // The descendant's datasets are gone by now: the grid goes before the closing window
    // could paint the fields it still points to.
    delete DBGPadrao;
    DBGPadrao = nullptr;
}

int TfrmPadraoCadastro::Tag(const QWidget *widget)
{
    // An unset property is an invalid QVariant, whose toInt() is 0, so a null widget and an
    // untagged one give the same answer.
    return widget ? widget->property("Tag").toInt() : 0;
}

vx::ClientDataSet &TfrmPadraoCadastro::Tabela_Padrao() const
{
    vx::ClientDataSet *ds = Ds_padrao.dataSet();
    // A descendant that skipped Formulario gets an error carrying its window's name here, before a
    // null pointer is used.
    if (!ds)
        throw std::logic_error(objectName().toStdString() + ": Ds_padrao has no dataset");
    return *ds;
}

// ---- Creation ----

vx::FieldForm TfrmPadraoCadastro::Formulario(vx::ClientDataSet &Tabela)
{
    // Abrir_Cadastro and the toolbar handlers find the dataset only through Ds_padrao, so this
    // assignment comes before them.
    Ds_padrao.setDataSet(&Tabela);
    return vx::FieldForm(Conteudo_Formulario, Ds_padrao);
}

void TfrmPadraoCadastro::Abrir_Cadastro(const QString &Modulo, const QString &Provider, const QString &Sentenca,
                                        Recusa Recusa_do_Servidor)
{
    vx::ClientDataSet &ds = Tabela_Padrao();
    ds.bind(frmMain->Conexao(), Modulo, Provider);
    // With Somente_Mensagem_Padrao no handler is installed here, and the user is left with the
    // message that the confirm or the delete shows when applyUpdates returns more than 0.
    if (Recusa_do_Servidor == Mostrar_Recusa)
        ds.onReconcileError = [](vx::ClientDataSet &, const vx::ReconcileError &e) { vx::information(e.message); };
    Sentenca_SQL_Padrao = Sentenca;
    Sentenca_SQL_Atual = Sentenca;
    ds.setCommandText(Sentenca);
    // Last, because it opens the dataset and needs the binding and the command text from above.
    // Called from a descendant's constructor, it reaches that descendant's override but not one of
    // a class derived further.
    FormCreate();
}

// ---- Operations ----

void TfrmPadraoCadastro::Navegar(bool Yesno)
{
    for (QToolButton *b : {btnPrimeiro, btnProximo, btnAnterior, btnUltimo, btnFiltrar, btnIncluir, btnExcluir, btnAlterar})
        b->setEnabled(Yesno);
    btnconfirmar->setEnabled(!Yesno);
    btnCancelar->setEnabled(!Yesno);
    // A non-zero tag on tbsTabela ends the method here, so the form page is not brought to the
    // front either, even when the tag of tbsFormulario is 0.
    if (Tag(tbsTabela) != 0)
        return;
    // The grid page disappears while editing, which keeps the user from moving to another row
    // through it before confirming or cancelling.
    pcPadrao->setTabVisible(pcPadrao->indexOf(tbsTabela), Yesno);
    if (!Yesno && Tag(tbsFormulario) == 0)
        pcPadrao->setCurrentWidget(tbsFormulario);
}

vx::Value TfrmPadraoCadastro::Abrirform(const QString &coluna)
{
    Escolha &e = escolha();
    e.Ativa = true;
    e.Coluna = coluna;
    // Cleared before each pick, so a value left by an earlier one is not returned. showModal
    // blocks until the window closes; FormClose stores the value meanwhile, and it is read
    // afterwards.
    e.Valor = vx::Value();
    vx::showModal(*this);
    e.Ativa = false; // also when the window was closed without passing through FormClose
    return e.Valor;
}

void TfrmPadraoCadastro::Ativar_Tabelas_Lookups(bool True_False)
{
    for (vx::DBLookupComboBox *combo : vx::lookupCombos(this)) {
        combo->setListActive(True_False);
        combo->setEscapeClear(false);
    }
}

// ---- Window events ----

void TfrmPadraoCadastro::FormCreate()
{
    Tabela_Padrao().open();
    if (Tag(tbsFormulario) == 0)
        pcPadrao->setCurrentWidget(tbsFormulario);
    Atualizacao_OK = false;
}

void TfrmPadraoCadastro::FormShow()
{
    Navegar(true);
}

void TfrmPadraoCadastro::FormClose(bool &Fechar)
{
    Q_UNUSED(Fechar);
    Escolha &e = escolha();
    if (!e.Ativa)
        return;
    // Reads Ds_padrao directly because Tabela_Padrao throws when no dataset is bound; the window
    // can still close then, and the pick ends with a null value. With "ID_Empresa" as the column
    // and company 12 current, the pick returns 12.
    const vx::ClientDataSet *ds = Ds_padrao.dataSet();
    e.Valor = ds && ds->active() && !ds->isEmpty() ? ds->fieldByName(e.Coluna)->value() : vx::Value();
    // Ended at once, so that another window of this class closing before Abrirform returns does
    // not overwrite the value.
    e.Ativa = false;
}

void TfrmPadraoCadastro::FormDestroy()
{
    Ativar_Tabelas_Lookups(false);
}

void TfrmPadraoCadastro::done(int result)
{
    // QDialog sends accept, reject and the title bar's close button through done, so this one
    // place lets FormClose veto each of them. The base step leaves the flag true.
    bool fechar = true;
    FormClose(fechar);
    if (fechar)
        QDialog::done(result);
}

void TfrmPadraoCadastro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring a minimised window also sends a show event; without this return FormShow would put
    // a window in the middle of an edit back into the browsing state.
    if (event->spontaneous())
        return;
    if (!shownOnce_) {
        // A fixed border, centred on the screen, at the size the descendant gave grown to what
        // its form needs, within the screen.
        shownOnce_ = true;
        // Measured at the first show and not in the constructor, where the descendant's controls
        // do not exist yet. Later showings keep the size and place.
        setFixedSize(vx::fittedSize(this));
        vx::centerOnScreen(this);
    }
    vx::guarded([this] { FormShow(); });
}

// ---- Keys ----

bool TfrmPadraoCadastro::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses aimed at a widget of this very window are previewed. Keys of other windows,
    // including dialogs opened from here, pass untouched, and so does a key already on its way to
    // its control.
    if (event->type() != QEvent::KeyPress || previewing_ || !watched->isWidgetType()
        || static_cast<QWidget *>(watched)->window() != this)
        return QDialog::eventFilter(watched, event);

    auto *key = static_cast<QKeyEvent *>(event);
    const bool wasAccepted = key->isAccepted();
    // A handler may destroy the control or the whole window; these pointers turn null in that
    // case, which is checked before either is used again.
    QPointer<QObject> target(watched);
    QPointer<TfrmPadraoCadastro> self(this);
    // A key event starts out accepted, so it is ignored first; if it is accepted afterwards, a
    // handler took it.
    key->ignore();
    FormKeyDown(*key);
    if (self && !key->isAccepted())
        FormKeyPress(*key);
    if (!self || !target || key->isAccepted()) {
        key->accept();
        return true;
    }
    // The key goes on to its control here, so that its way up through the parents is not
    // previewed a second time.
    key->setAccepted(wasAccepted);
    {
        QScopedValueRollback<bool> delivering(previewing_, true);
        QCoreApplication::instance()->notify(target, event);
    }
    key->accept();
    // The control has had the key through notify, so true keeps Qt from delivering it again.
    return true;
}

void TfrmPadraoCadastro::FormKeyDown(QKeyEvent &Key)
{
    // Keypad keys carry an extra modifier; masking it lets the comparisons with plain Ctrl hold
    // for them too.
    const Qt::KeyboardModifiers mods = Key.modifiers() & ~Qt::KeypadModifier;
    // Windows reports AltGr as Ctrl and Alt together, so leaving Alt combinations alone lets
    // characters typed with AltGr reach the control.
    if (!(mods & Qt::ControlModifier) || (mods & Qt::AltModifier))
        return;
    if (Somente_Listagem) {
        if (mods != Qt::ControlModifier)
            return;
        if (Key.key() == Qt::Key_P && btnImprimir->isEnabled())
            vx::guarded([this] { btnImprimirClick(); });
        // The six keys are taken although only P does anything, so in a listing Ctrl+A or Ctrl+C
        // does not reach the focused control either.
        for (const int tecla : {Qt::Key_P, Qt::Key_I, Qt::Key_D, Qt::Key_A, Qt::Key_C, Qt::Key_S})
            if (Key.key() == tecla)
                Key.accept();
        return;
    }
    if (Atalhos_Somente_Habilitados) {
        const std::pair<int, QToolButton *> botoes[] = {
            {Qt::Key_I, btnIncluir}, {Qt::Key_D, btnExcluir}, {Qt::Key_A, btnAlterar}, {Qt::Key_C, btnCancelar}};
        // The key is taken whether its button is enabled or not. With btnExcluir disabled, Ctrl+D
        // returns here with nothing done; with it enabled, the loop runs out and the switch calls
        // btnExcluirClick. S is absent because its own case below tests btnconfirmar.
        for (const auto &[tecla, botao] : botoes)
            if (Key.key() == tecla) {
                Key.accept();
                if (!botao->isEnabled())
                    return;
            }
    }
    // The cases do not accept the key, so unless it was taken above it goes on to FormKeyPress and
    // then to the focused control: by default Ctrl+C cancels and still arrives at an edit box.
    switch (Key.key()) {
    case Qt::Key_I:
        vx::guarded([this] { btnIncluirClick(); });
        break;
    case Qt::Key_D:
        vx::guarded([this] { btnExcluirClick(); });
        break;
    case Qt::Key_A:
        vx::guarded([this] { btnAlterarClick(); });
        break;
    case Qt::Key_C:
        vx::guarded([this] { btnCancelarClick(); });
        break;
    case Qt::Key_S:
        if (btnconfirmar->isEnabled())
            vx::guarded([this] { btnconfirmarClick(); });
        break;
    default:
        break;
    }
}

void TfrmPadraoCadastro::FormKeyPress(QKeyEvent &Key)
{
    const Qt::KeyboardModifiers mods = Key.modifiers() & ~Qt::KeypadModifier;
    if (Key.key() == Qt::Key_Escape && mods == Qt::NoModifier && Somente_Listagem) {
        Key.accept();
        // close() ends in done, so FormClose runs for Escape as it does for the other ways out.
        close();
        return;
    }
    if (Key.key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        if (!Atalhos_Somente_Habilitados || btnCancelar->isEnabled())
            vx::guarded([this] { btnCancelarClick(); });
        Key.accept(); // a dialog would close on Escape
        return;
    }
    if ((Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        // An override of the confirm may destroy the window, so the focus moves on only if it is
        // still there. While browsing, Enter saves nothing and just moves the focus.
        QPointer<TfrmPadraoCadastro> self(this);
        if (Editando())
            vx::guarded([this] { btnconfirmarClick(); });
        Key.accept();
        if (self)
            focusNextChild();
    }
}

// ---- Toolbar ----

void TfrmPadraoCadastro::btnIncluirClick()
{
    vx::ClientDataSet &ds = Tabela_Padrao();
    // Switched on before the insertion, so that whatever the insertion triggers already sees
    // Editando() as true.
    Ds_padrao.setAutoEdit(true);
    ds.insert();
    Navegar(false);
    focusNextChild();
}

void TfrmPadraoCadastro::btnExcluirClick()
{
    Atualizacao_OK = Excluir_Registro_Padrao(Tabela_Padrao(), Pergunta_Exclusao);
}

bool Excluir_Registro_Padrao(vx::ClientDataSet &ds, const QString &pergunta)
{
    if (ds.isEmpty()) {
        vx::information(QStringLiteral("Não Existem dados a serem excluídos."));
        return false;
    }
    // An exception from the question, the deletion or the apply ends in the same message and a
    // false result, so callers need no handler of their own.
    try {
        if (!pergunta.isEmpty() && !vx::confirm(pergunta))
            return false;
        ds.deleteRecord();
        // The record has already been deleted locally when the server refuses, so closing and
        // opening the dataset brings back the rows the server still holds.
        if (ds.applyUpdates(0) > 0) {
            vx::information(QStringLiteral("Impossível efetuar exclusão de registro!"));
            ds.close();
            ds.open();
            ds.first();
            return false;
        }
        return true;
    } catch (...) {
        vx::error(QStringLiteral("Impossível excluir este Registro, Existem dados Referentes a Este Registro em Outras Tabelas."));
        return false;
    }
}

void TfrmPadraoCadastro::btnAlterarClick()
{
    vx::ClientDataSet &ds = Tabela_Padrao();
    // Without a record there is nothing to edit, and the window stays in the browsing state.
    if (ds.recordCount() < 1)
        return;
    Ds_padrao.setAutoEdit(true);
    Ds_padrao.edit();
    Navegar(false);
}

void TfrmPadraoCadastro::btnconfirmarClick()
{
    // Reset first, so that each early return below leaves it false: a value the field refused, an
    // empty required field or a refused apply. An override that runs the base step first can test
    // it before going on.
    Atualizacao_OK = false;
    if (!Gravar_Controle_Atual())
        return;
    // The focus moves only after the text was accepted; a refused value leaves it in the control
    // the user has to correct.
    focusNextChild();
    pcPadrao->setFocus();

    if (!Campos_Obrigatorios_Preenchidos())
        return;
    vx::ClientDataSet &ds = Tabela_Padrao();
    // On a refusal automatic edit stays on and the buttons stay as they are, so the user can
    // correct the record and confirm again, or cancel.
    if (ds.applyUpdates(0) > 0) {
        vx::information(QStringLiteral("Impossível efetuar alterações"));
        return;
    }
    Atualizacao_OK = true;
    Ds_padrao.setAutoEdit(false);
    Navegar(true);
}

bool TfrmPadraoCadastro::Campos_Obrigatorios_Preenchidos()
{
    const vx::ClientDataSet &ds = Tabela_Padrao();
    for (int i = 0; i < ds.fieldCount(); ++i) {
        const vx::Field *f = ds.field(i);
        // Auto-increment keys are the server's to fill, as at post.
        if (!f->required() || f->dataType() == vx::FieldType::AutoInc)
            continue;
        // Null and empty text both count as missing. The loop stops at the first gap in field
        // order: with the second and fourth fields empty, only the second is named, and the fourth
        // comes up at the next confirm.
        if (f->isNull() || f->text().isEmpty()) {
            Avisar_Campo_Obrigatorio(f->displayLabel());
            return false;
        }
    }
    return true;
}

void TfrmPadraoCadastro::Avisar_Campo_Obrigatorio(const QString &Rotulo)
{
    vx::information(QStringLiteral("Todos os campos obrigatórios devem ser preenchidos.\r"
                                   "Preencha o campo %1 antes de prosseguir")
                        .arg(Rotulo));
}

// The control being edited writes its text into the field, as leaving it does (also when
// the window is not the active one and no focus event would come); a value the field
// refuses has been shown.
bool TfrmPadraoCadastro::Gravar_Controle_Atual()
{
    // With no focused widget, or one not tied to a field, the cast gives null and the result is
    // true, since there is no pending text to write.
    auto *bound = dynamic_cast<vx::FieldBound *>(focusWidget());
    return !bound || bound->commit();
}

void TfrmPadraoCadastro::btnCancelarClick()
{
    vx::ClientDataSet &ds = Tabela_Padrao();
    if (ds.active())
        ds.cancelUpdates();
    Ds_padrao.setAutoEdit(false);
    // A cancel sets this too, so true on its own does not mean that something was saved.
    Atualizacao_OK = true;
    Navegar(true);
}

void TfrmPadraoCadastro::btnPrimeiroClick()
{
    Tabela_Padrao().first();
}

void TfrmPadraoCadastro::btnAnteriorClick()
{
    Tabela_Padrao().prior();
}

void TfrmPadraoCadastro::btnProximoClick()
{
    Tabela_Padrao().next();
}

void TfrmPadraoCadastro::btnUltimoClick()
{
    Tabela_Padrao().last();
}

void TfrmPadraoCadastro::btnFiltrarClick()
{
    TfrmFiltrar filtro(this);
    filtro.Formulario_Anterior = this;
    // The dialog receives the base select and not the one in force, so a new filter starts from
    // the full list instead of narrowing the previous one.
    filtro.Sentenca_SQL_Padrao = Sentenca_SQL_Padrao;
    vx::ClientDataSet &ds = Tabela_Padrao();
    filtro.dsFiltrar.setDataSet(&ds);
    vx::showModal(filtro);
    // Runs however the dialog ended; if Sentenca_SQL_Atual was not changed, the same select is
    // simply run again.
    Reabrir_Tabela(ds, Sentenca_SQL_Atual);
}

void TfrmPadraoCadastro::btnImprimirClick()
{
    TRelatorio relatorio(this);
    relatorio.Formulario_pai = this;
    relatorio.Dataset = &Tabela_Padrao();
    relatorio.Titulo = windowTitle();
    relatorio.Exibir();
}

// ---- Grid and data source ----

void TfrmPadraoCadastro::DBGPadraoTitleClick(vx::Field *Column)
{
    // A click on a calculated column's title leaves the order as it is.
    if (Column && !Column->isCalculated())
        vx::DBGrid::sortByField(Column);
}

void TfrmPadraoCadastro::DBGPadraoDblClick()
{
    pcPadrao->setCurrentWidget(tbsFormulario);
}

void TfrmPadraoCadastro::Ds_padraoDataChange(vx::Field *Field)
{
    Q_UNUSED(Field);
    // A data change only ever moves the window into editing; the way back to browsing is left to
    // the confirm and the cancel.
    const vx::DataSetState state = Ds_padrao.state();
    if (state == vx::DataSetState::Edit || state == vx::DataSetState::Insert)
        Navegar(false);
}

void TfrmPadraoCadastro::Reabrir_no_Mesmo_Registro(const QString &Chave, bool Novo_Registro)
{
    vx::ClientDataSet &cds = Tabela_Padrao();
    // Read before the reopening, which loses the current position: with key 12 current, locate
    // looks for 12 in the fresh rows. A null key leaves the dataset where the reopening put it.
    // After an insertion last() is used instead, which finds the new record only if the select in
    // force sorts it to the end.
    const vx::Value id = cds.active() && !cds.isEmpty() ? cds.fieldByName(Chave)->value() : vx::Value();
    Reabrir_Tabela(cds, Sentenca_SQL_Atual);
    if (Novo_Registro)
        cds.last();
    else if (!id.isNull())
        cds.locate(Chave, id);
}
