/*
 * Runs the choose, alter and save cycle shared by the grant windows, then builds the window that
 * links behaviours to users. A derived constructor must hand over its grants dataset through
 * Preparar_Concessoes before the grants are touched, because the frame reaches them only through
 * dsConcessoes. Choosing a selector entry loads its grants, AlterarExecute opens the grid for
 * editing, and SalvarExecute or CancelarExecute closes it again; the tool bar and the key filter
 * both lead to these methods. The editing state lives in two places that must change together: the
 * enabled controls and the automatic edit flag of dsConcessoes.
 */
#include "client/shell/UfrmCA_Entidade_Comportamento.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmProcura_Comportamento.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

// ---------------------------------------------------------------- the common frame

TfrmCA_Concessao::TfrmCA_Concessao(QWidget *owner, const QString &nomeSeletor, const QString &legendaSeletor,
                                   const QString &legendaProcura, const QString &nomeProcura)
    : QDialog(owner)
{
    resize(700, 450);
    dsConcessoes.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto bar = form.toolBar(QStringLiteral("ToolBar1"));
    ToolBar1 = bar.widget();
    btnAlterar = bar.button(QStringLiteral("btnAlterar"), QStringLiteral("alterar"), QStringLiteral("Alterar"), [this] { AlterarExecute(); });
    btnGravar = bar.button(QStringLiteral("btnGravar"), QStringLiteral("confirmar"), QStringLiteral("Confirmar"), [this] { SalvarExecute(); });
    btnCancelar = bar.button(QStringLiteral("btnCancelar"), QStringLiteral("cancelar"), QStringLiteral("Cancelar"), [this] { CancelarExecute(); });

    auto pages = form.tabs(QStringLiteral("PageControl1"));
    PageControl1 = pages.widget();
    auto page = pages.page(QStringLiteral("TabSheet1"), QStringLiteral("Menus x Entidade"));
    Seletor = page.field(legendaSeletor, nomeSeletor, new vx::DBLookupComboBox);
    Seletor->setEscapeClear(false);
    Seletor->onChange = [this] { vx::guarded([this] { Selecionar(); }); };
    DBGrid1 = page.add(QStringLiteral("DBGrid1"), new vx::DBGrid(&dsConcessoes), QStringLiteral("Concessões"));
    DBGrid1->setConfirmDelete(false);
    DBGrid1->onTitleClick = [](vx::Field *f) {
        if (f)
            vx::DBGrid::sortByField(f);
    };

    PopupMenu1 = vx::named(new QMenu(this), QStringLiteral("PopupMenu1"));
    Item_Procura = PopupMenu1->addAction(legendaProcura);
    Item_Procura->setObjectName(nomeProcura);
    QObject::connect(Item_Procura, &QAction::triggered, this, [this] { vx::guarded([this] { Item_ProcuraClick(); }); });
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Qt reports this position in viewport coordinates for a scrolling widget, so it is mapped
    // through the viewport; mapping through the grid itself would shift the menu by the header's
    // size.
    QObject::connect(DBGrid1, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &p) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p)); });

    // Key preview: the window sees every key of its controls first.
    qApp->installEventFilter(this);
}

TfrmCA_Concessao::~TfrmCA_Concessao()
{
    // The filter sits on the application object, which outlives the window. Taking it off first
    // keeps late key events away from members that are about to be destroyed.
    qApp->removeEventFilter(this);
}

vx::ClientDataSet &TfrmCA_Concessao::Concessoes() const
{
    // Valid only between Preparar_Concessoes and the derived destructor, which sets the dataset
    // back to null; outside that span this would dereference a null pointer.
    return *dsConcessoes.dataSet();
}

// Called from the derived constructor, not from the frame's, because the dataset is a member of
// the derived class and does not exist yet while the frame is being built. With
// Somente_Mensagem_Padrao no reconcile handler is set, so SalvarExecute's message is the only one
// shown from here.
void TfrmCA_Concessao::Preparar_Concessoes(vx::ClientDataSet &Tabela, const QString &Provider,
                                           std::initializer_list<vx::FieldDecl> Campos, Recusa Recusa_do_Servidor)
{
    Tabela.bind(frmMain->Conexao(), QStringLiteral("Geral"), Provider);
    vx::declareFields(Tabela, Campos);
    if (Recusa_do_Servidor == Mostrar_Recusa)
        Tabela.onReconcileError = [](vx::ClientDataSet &, const vx::ReconcileError &e) { vx::information(e.message); };
    dsConcessoes.setDataSet(&Tabela);
}

int TfrmCA_Concessao::Chave_Selecionada() const
{
    const vx::Value chave = Seletor->keyValue();
    // Zero stands for "no choice", so an entry whose own id was 0 could not be told from an empty
    // selector.
    return chave.isNull() ? 0 : int(chave.toInt());
}

// Switches the controls only; callers set the automatic edit flag themselves. The selector is
// locked while editing so that pending changes and new rows stay with the key whose grants are
// loaded.
void TfrmCA_Concessao::Habilitar_Edicao(bool Ativar)
{
    DBGrid1->setReadOnly(!Ativar);
    Seletor->setEnabled(!Ativar);
    // Nothing to alter before a selector entry has brought its grants.
    btnAlterar->setEnabled(!Ativar && Concessoes().active());
    btnGravar->setEnabled(Ativar);
    btnCancelar->setEnabled(Ativar);
    Item_Procura->setEnabled(Ativar);
}

void TfrmCA_Concessao::Selecionar()
{
    const int chave = Chave_Selecionada();
    // An emptied selector leaves the grants already shown as they are.
    if (chave == 0)
        return;
    Carregar_Concessoes(chave);
    // Must follow the load: "Alterar" is enabled only if the grants dataset is open, which on the
    // first choice becomes true in the line above.
    Habilitar_Edicao(false);
}

void TfrmCA_Concessao::AlterarExecute()
{
    // The button is disabled in this case, but Ctrl+A calls this method without looking at the
    // button.
    if (!Concessoes().active())
        return;
    Habilitar_Edicao(true);
    dsConcessoes.setAutoEdit(true);
    DBGrid1->setFocus();
}

void TfrmCA_Concessao::SalvarExecute()
{
    vx::ClientDataSet &ds = Concessoes();
    if (!ds.active())
        return;
    // Zero errors are tolerated, so one refused row is enough to end up here. The method then
    // returns with editing still on, leaving the user to correct the rows or cancel.
    if (ds.applyUpdates(0) > 0) {
        vx::information(QStringLiteral("Impossível efetuar alterações"));
        return;
    }
    // Reads the rows again from the server, so the grid shows what was stored, including keys the
    // server assigned to new rows.
    ds.refresh();
    dsConcessoes.setAutoEdit(false);
    Habilitar_Edicao(false);
}

// Also reached by Escape and Ctrl+C when nothing is being edited; it then drops no changes and
// just sets the controls to their resting state again.
void TfrmCA_Concessao::CancelarExecute()
{
    vx::ClientDataSet &ds = Concessoes();
    if (ds.active())
        ds.cancelUpdates();
    dsConcessoes.setAutoEdit(false);
    Habilitar_Edicao(false);
}

void TfrmCA_Concessao::Item_ProcuraClick()
{
    const int escolhido = Procurar();
    vx::ClientDataSet &ds = Concessoes();
    if (!ds.isEditing())
        ds.edit(); // inserts when the list is empty
    // Writing through the field fires its onChange handler, which fills in the description columns
    // just as if the code had been typed in the grid.
    ds.fieldByName(Campo_Chave())->setAsInteger(escolhido);
}

bool TfrmCA_Concessao::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the events of the whole application, so it keeps only key presses aimed at a
    // widget of this window. A modal picker or an open menu is a window of its own and keeps its
    // keys. The isWidgetType test must come before the cast.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != this)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Qt marks keys of the numeric pad with a modifier; without removing it, the pad's Enter would
    // fail the "no modifier" test below.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    // Saving can show a message box, which runs its own event loop, so the window might be gone on
    // return; the pointer then reads null and the focus step is skipped.
    QPointer<TfrmCA_Concessao> self(this);
    if (mods == Qt::ControlModifier) {
        switch (key->key()) {
        case Qt::Key_A:
            vx::guarded([this] { AlterarExecute(); });
            return true;
        case Qt::Key_C:
            vx::guarded([this] { CancelarExecute(); });
            return true;
        case Qt::Key_S:
            // The key is consumed even when saving is off, so it does not travel on to the control
            // that has the focus.
            if (btnGravar->isEnabled())
                vx::guarded([this] { SalvarExecute(); });
            return true;
        default:
            return QDialog::eventFilter(watched, event);
        }
    }
    if (mods != Qt::NoModifier)
        return QDialog::eventFilter(watched, event);
    if (key->key() == Qt::Key_Escape) {
        vx::guarded([this] { CancelarExecute(); });
        return true; // a dialog would close on Escape
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter saves only while a row is in edit or insert state. In either case it then moves
        // the focus on, so it also works as a Tab key.
        if (Concessoes().isEditing())
            vx::guarded([this] { SalvarExecute(); });
        if (self)
            focusNextChild();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the user selector

void Preparar_Seletor_Entidades(vx::ClientDataSet &lista, vx::DBLookupComboBox &seletor)
{
    lista.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspFiltro_Entidade_Empresa"));
    // The current company is written into the text once, so the list stays with the company that
    // was current when the window was built. ID_Entidade has to be among the columns because it is
    // the key that Chave_Selecionada returns.
    lista.setCommandText(QStringLiteral("Select E.Descricao_Entidade, EE.ID_Empresa, EE.ID_Entidade, EE.Acesso_Permitido "
                                        "From CA_Entidade_Empresa EE Join CA_Entidade E On E.ID_Entidade = EE.ID_Entidade "
                                        "Where E.Entidade_Ativa = 'S' And EE.ID_Empresa = %1 Order By E.Descricao_Entidade")
                             .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    seletor.setListSource(&lista);
    seletor.setLookupField(QStringLiteral("ID_Entidade"));
    seletor.setLookupDisplay(QStringLiteral("Descricao_Entidade"));
    lista.open();
}

// ---------------------------------------------------------------- behaviours x user

TfrmCA_Entidade_Comportamento::TfrmCA_Entidade_Comportamento(QWidget *owner)
    : TfrmCA_Concessao(owner, QStringLiteral("dblkpCA_Entidade"), QStringLiteral("Entidade"), QStringLiteral("Procura Comportamento"),
                       QStringLiteral("ProcuraComportamento1"))
{
    setObjectName(QStringLiteral("frmCA_Entidade_Comportamento"));
    setWindowTitle(QStringLiteral("Cadastro de Entidades x Comportamento"));
    dblkpCA_Entidade = Seletor;

    vx::ClientDataSet &cds = cdsFiltro_Entidade_Comportamento;
    using vx::FieldType;
    Preparar_Concessoes(cds, QStringLiteral("dspFiltro_Entidade_Comportamento"),
                        {{"ID_Entidade_Comportamento", "", FieldType::AutoInc, 0, vx::Hidden},
                         {"ID_Empresa", "", FieldType::Integer, 0, vx::Hidden},
                         {"ID_Entidade", "", FieldType::Integer, 0, vx::Hidden},
                         {"ID_Comportamento", "Comportamento", FieldType::Integer},
                         {"Acesso_Permitido", "Acesso Permitido", FieldType::String, 1},
                         {"Descricao_Resu_Comportamento", "Descrição Resumida do Comportamento", FieldType::String, 50},
                         {"Descricao_Comportamento", "Descrição Comportamento", FieldType::String, 200}},
                        Somente_Mensagem_Padrao);
    // The company and user columns are hidden in the grid, so a new row can get them only here.
    // The selector is locked during editing, so its key is still the user whose grants are listed.
    cds.onNewRecord = [this](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        d.fieldByName(QStringLiteral("ID_Entidade"))->setAsInteger(Chave_Selecionada());
        d.fieldByName(QStringLiteral("Acesso_Permitido"))->setAsString(QStringLiteral("S"));
    };
    // Attached after Preparar_Concessoes, which declares the field. The two descriptions are read
    // from the behaviours table so the row shows them before it is saved; clearing the code clears
    // both.
    cds.fieldByName(QStringLiteral("ID_Comportamento"))->onChange = [](vx::Field &f) {
        vx::ClientDataSet &d = *f.dataSet();
        QString resumida, descricao;
        if (!f.isNull()) {
            const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
                QStringLiteral("Select Descricao_Resu_Comportamento, Descricao_Comportamento From CA_Comportamento "
                               "Where ID_Comportamento = %1")
                    .arg(vx::sqlNumber(f.asInteger())));
            resumida = linha.value(0);
            descricao = linha.value(1);
        }
        d.fieldByName(QStringLiteral("Descricao_Resu_Comportamento"))->setAsString(resumida);
        d.fieldByName(QStringLiteral("Descricao_Comportamento"))->setAsString(descricao);
    };

    Preparar_Seletor_Entidades(cdsFiltro_Entidade_Empresa, *dblkpCA_Entidade);
    Habilitar_Edicao(false);
}

void TfrmCA_Entidade_Comportamento::Carregar_Concessoes(int chave)
{
    vx::ClientDataSet &cds = cdsFiltro_Entidade_Comportamento;
    // The left join keeps a grant whose behaviour no longer has a row in CA_Comportamento; it is
    // listed with empty descriptions instead of vanishing.
    Reabrir_Tabela(cds, QStringLiteral("Select EC.ID_Entidade_Comportamento, EC.ID_Empresa, EC.ID_Entidade, EC.ID_Comportamento, "
                                       "EC.Acesso_Permitido, C.Descricao_Resu_Comportamento, C.Descricao_Comportamento "
                                       "From CA_Entidade_Comportamento EC Left Join CA_Comportamento C On C.ID_Comportamento = EC.ID_Comportamento "
                                       "Where EC.ID_Empresa = %1 And EC.ID_Entidade = %2 Order By EC.ID_Comportamento")
                            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(chave)));
}

int TfrmCA_Entidade_Comportamento::Procurar()
{
    TfrmProcura_Comportamento procura(this);
    vx::showModal(procura);
    // The picker lives on the stack, so its result has to be copied out before this method
    // returns.
    return procura.ID_Comportamento;
}

void registerWindows_UfrmCA_Entidade_Comportamento()
{
    vx::registerWindow<TfrmCA_Entidade_Comportamento>(QStringLiteral("TfrmCA_Entidade_Comportamento"));
}
