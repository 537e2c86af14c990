/*
 * Carries the shared flow of the resource registers, from the permission check to the list and its
 * detail window. A derived detail window puts its fields on the form and calls Abrir(), which
 * opens the register with no select; the opener then supplies the select, and showing the window
 * reads the rows through Reabrir(). Activating the window reads them again unless a row is being
 * edited. The list dialog opens its own rows, shows the detail modally and reloads once it closes,
 * so both windows rely on selects set from outside before they are shown.
 */
#include "client/production/PR_Recurso_Subcadastro.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"

#include <QEvent>
#include <QLabel>

// ---- Registers of resources ----

TfrmPR_Cadastro_Recursos::TfrmPR_Cadastro_Recursos(QWidget *owner, QString Mensagem_Sem_Permissao)
    : TfrmPadraoCadastro(owner), mensagem_(std::move(Mensagem_Sem_Permissao))
{
    Permitir_Inc_Alt_Excl = frmMain->Verificar_Comportamento_Entidade(Comportamento_Cadastro_Recursos, false);
}

// A refusal shows the message as a side effect, so ask once per action and not merely to test the
// state.
bool TfrmPR_Cadastro_Recursos::Permitido()
{
    if (Permitir_Inc_Alt_Excl)
        return true;
    vx::information(mensagem_);
    return false;
}

void TfrmPR_Cadastro_Recursos::FormKeyDown(QKeyEvent &Key)
{
    const Qt::KeyboardModifiers mods = Key.modifiers() & ~Qt::KeypadModifier;
    // Ctrl with Alt is let through because AltGr arrives as that pair on Windows, and characters
    // typed with it must still reach the fields.
    if (!Permitir_Inc_Alt_Excl && (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        Key.accept(); // without the behaviour the shortcuts do nothing
        return;
    }
    TfrmPadraoCadastro::FormKeyDown(Key);
}

void TfrmPR_Cadastro_Recursos::btnIncluirClick()
{
    if (Permitido())
        TfrmPadraoCadastro::btnIncluirClick();
}

void TfrmPR_Cadastro_Recursos::btnAlterarClick()
{
    if (Permitido())
        TfrmPadraoCadastro::btnAlterarClick();
}

void TfrmPR_Cadastro_Recursos::btnExcluirClick()
{
    if (Permitido())
        TfrmPadraoCadastro::btnExcluirClick();
}

// ---- The detail register ----

TfrmPR_Recurso_Subcadastro::TfrmPR_Recurso_Subcadastro(QWidget *owner, Membro membro)
    : TfrmPR_Cadastro_Recursos(owner, QStringLiteral("Você não tem permissão para Incluir, Alterar ou Excluir Informações do Recurso.")),
      membro_(std::move(membro)), form_(Formulario(cdsSubcadastro))
{
    setObjectName(QString::fromLatin1(membro_.Classe).mid(1));
    setWindowTitle(QString::fromUtf8(membro_.Titulo));
    lblRecurso = form_.layout().add(QStringLiteral("lblRecurso"), new QLabel, QStringLiteral("Recurso"));
    QFont negrito = lblRecurso->font();
    negrito.setBold(true);
    lblRecurso->setFont(negrito);
    // Runs when a row is added, not during construction, so the virtual Recurso() already reaches
    // the derived class. It ties the new row to the resource on screen without the user typing the
    // key.
    cdsSubcadastro.onNewRecord = [this](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Recurso"))->setAsInteger(Recurso());
        if (membro_.Empresa_na_Inclusao)
            ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
}

void TfrmPR_Recurso_Subcadastro::Abrir()
{
    form_.stretch();
    btnFiltrar->setVisible(false); // the rows are the opener's
    // The select is the opener's, given after creation: the rows are read when shown.
    Abrir_Cadastro(QStringLiteral("SPR"), QStringLiteral("dsp") + QString::fromLatin1(membro_.Tabela), QString());
}

// Deliberately does nothing in place of the inherited step; opening is left to Abrir(), which
// needs the member's fields in place first.
void TfrmPR_Recurso_Subcadastro::FormCreate()
{
}

void TfrmPR_Recurso_Subcadastro::Reabrir()
{
    // A row being edited must not be replaced by freshly read ones, and before the opener has
    // given a select there is nothing to read.
    if (Editando() || Sentenca().isEmpty())
        return;
    // Default and current select are set together, so both stand for the opener's rows.
    Sentenca_SQL_Padrao = Sentenca_SQL_Atual = Sentenca();
    Reabrir_Tabela(cdsSubcadastro, Sentenca_SQL_Atual);
}

void TfrmPR_Recurso_Subcadastro::FormShow()
{
    // Read before the inherited step, so that it finds the opener's rows already loaded.
    Reabrir();
    TfrmPR_Cadastro_Recursos::FormShow();
}

bool TfrmPR_Recurso_Subcadastro::event(QEvent *e)
{
    const bool tratado = TfrmPR_Cadastro_Recursos::event(e);
    // Rows may have changed elsewhere while the window was in the background.
    if (e->type() == QEvent::WindowActivate && cdsSubcadastro.active())
        vx::guarded([this] { Reabrir(); });
    return tratado;
}

void TfrmPR_Recurso_Subcadastro::Navegar(bool Yesno)
{
    TfrmPR_Cadastro_Recursos::Navegar(Yesno);
    // Yesno false covers both adding and changing; the dataset's state tells them apart. While an
    // existing row is changed, these controls stay disabled.
    const bool inserindo = !Yesno && cdsSubcadastro.state() == vx::DataSetState::Insert;
    for (QWidget *controle : Controles_Inclusao)
        controle->setEnabled(inserindo);
}

void TfrmPR_Recurso_Subcadastro::btnAlterarClick()
{
    // Permission comes before the test for an empty register, so a user without it sees only that
    // message.
    if (!Permitido())
        return;
    if (membro_.Alterar_sem_Registro_Recusado && cdsSubcadastro.isEmpty()) {
        vx::information(QStringLiteral("Impossível alterar!"));
        // Puts the controls back in browsing state, since no edit was started.
        Navegar(true);
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick(); // the behaviour was asked above
}

// ---- The list dialog ----

TfrmPR_Lista_Recurso_Subcadastro::TfrmPR_Lista_Recurso_Subcadastro(QWidget *owner, const char *classe, const char *titulo)
    : QDialog(owner)
{
    setObjectName(QString::fromLatin1(classe).mid(1));
    setWindowTitle(QString::fromUtf8(titulo));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(640, 360);
    dsLista.setDataSet(&cdsLista);
    dsLista.setAutoEdit(false);
    vx::FormBuilder form(this);
    lblRecurso = form.add(QStringLiteral("lblRecurso"), new QLabel, QStringLiteral("Recurso"));
    QFont negrito = lblRecurso->font();
    negrito.setBold(true);
    lblRecurso->setFont(negrito);
    DBGLista = form.add(QStringLiteral("DBGLista"), new vx::DBGrid(&dsLista));
    DBGLista->setReadOnly(true);
    DBGLista->onDoubleClick = [this] { DBGListaDblClick(); };
}

TfrmPR_Lista_Recurso_Subcadastro::~TfrmPR_Lista_Recurso_Subcadastro()
{
    // Unlinks the source while both members still exist; afterwards dsLista is destroyed before
    // cdsLista.
    dsLista.setDataSet(nullptr);
}

void TfrmPR_Lista_Recurso_Subcadastro::Abrir(const QString &Tabela)
{
    Abrir_Tabela(cdsLista, QStringLiteral("SPR"), QStringLiteral("dsp") + Tabela, Sentenca_SQL);
}

void TfrmPR_Lista_Recurso_Subcadastro::DBGListaDblClick()
{
    Abrir_Detalhe();
}

void TfrmPR_Lista_Recurso_Subcadastro::Mostrar_Detalhe(TfrmPR_Recurso_Subcadastro &Detalhe)
{
    Detalhe.lblRecurso->setText(lblRecurso->text());
    // Returns only when the detail window closes, so the reload below shows what was added,
    // changed or deleted in it.
    vx::showModal(Detalhe);
    const QString atual = Sentenca_SQL;
    Reabrir_Tabela(cdsLista, atual);
}
