/*
 * Turns up to three typed criteria into a select and returns the key of the row the user
 * double-clicks. TfrmProcura_Cadastro does this work from a Definicao; a derived picker supplies
 * the definition, declares the fields of cdsProcura and keeps the key in Definir_Resultado.
 * Nothing opens the dataset before btnFiltrarClick, and done closes it again however the dialog
 * ends. frmMain must exist before a picker is created, because the constructor takes the
 * connection from it.
 */
#include "client/shell/UfrmProcura_Comportamento.h"

#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CloseWhenDeactivated.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

// Only texto goes through padraoLike; coluna enters the SQL as it stands, so it must be a column
// name fixed in code and not something typed by the user.
QString Condicao_Contem(const QString &coluna, const QString &texto)
{
    return coluna + QStringLiteral(" like ") + vx::padraoLike(texto.trimmed());
}

// The definition is moved into def_, so the body must read def_ and not the emptied parameter.
TfrmProcura_Cadastro::TfrmProcura_Cadastro(QWidget *owner, Definicao definicao, const QString &provider)
    : QDialog(owner), def_(std::move(definicao))
{
    setObjectName(def_.Nome_Janela);
    setWindowTitle(def_.Titulo);
    resize(620, 400);
    new vx::CloseWhenDeactivated(this);

    cdsProcura.bind(frmMain->Conexao(), QStringLiteral("Geral"), provider);
    cdsProcura.setCommandText(Sentenca_Inteira());
    dsProcura.setDataSet(&cdsProcura);
    dsProcura.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto criterios = form.group(QStringLiteral("pnlCriterios"), QString());
    auto linha = criterios.row();
    edtCodigo = linha.field(def_.Legenda_Codigo, def_.Nome_Codigo, new QLineEdit);
    // The range ends at the int maximum because Sentenca_Filtro reads the box with toInt, which
    // gives 0 for a larger number, the same as no code at all.
    edtCodigo->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), edtCodigo));
    edtTexto1 = linha.field(def_.Texto1.Legenda, def_.Texto1.Nome, new QLineEdit);
    edtTexto2 = linha.field(def_.Texto2.Legenda, def_.Texto2.Nome, new QLineEdit);
    btnFiltrar = linha.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    btnFiltrar->setIcon(vx::icon(QStringLiteral("filtrar")));
    // Qt lets push buttons in a dialog answer Enter by themselves; here keyPressEvent gives that
    // key its meaning.
    btnFiltrar->setAutoDefault(false);

    DBGrid1 = form.add(QStringLiteral("DBGrid1"), new vx::DBGrid(&dsProcura), def_.Titulo);
    DBGrid1->setReadOnly(true);
    DBGrid1->onDoubleClick = [this] { DBGrid1DblClick(); };
    DBGrid1->onTitleClick = [](vx::Field *f) {
        if (f)
            vx::DBGrid::sortByField(f);
    };
}

QString TfrmProcura_Cadastro::Sentenca_Inteira() const
{
    return QStringLiteral("Select %1 From %2").arg(def_.Colunas, def_.Tabela);
}

// With code 12 and nothing else typed, the behaviour picker gets "... Where ID_Comportamento <> 0
// And ID_Comportamento = 12 Order By Descricao_Resu_Comportamento". The first condition is there
// in every filter, so a row with key 0 is not listed and 0 stays free to mean that nothing was
// chosen.
QString TfrmProcura_Cadastro::Sentenca_Filtro() const
{
    // An empty box also converts to 0, so a typed 0 counts as no code.
    const int codigo = edtCodigo->text().toInt();
    if (codigo == 0 && edtTexto1->text().isEmpty() && edtTexto2->text().isEmpty())
        return {};
    QStringList condicoes{def_.Coluna_Chave + QStringLiteral(" <> 0")};
    if (codigo != 0)
        condicoes << def_.Coluna_Chave + QStringLiteral(" = ") + vx::sqlNumber(codigo);
    if (!edtTexto1->text().isEmpty())
        condicoes << Condicao_Contem(def_.Texto1.Coluna, edtTexto1->text());
    if (!edtTexto2->text().isEmpty())
        condicoes << Condicao_Contem(def_.Texto2.Coluna, edtTexto2->text());
    return Sentenca_Inteira() + QStringLiteral(" Where ") + condicoes.join(QStringLiteral(" And ")) + QStringLiteral(" Order By ")
           + def_.Ordem;
}

void TfrmProcura_Cadastro::btnFiltrarClick()
{
    const QString sentenca = Sentenca_Filtro();
    if (sentenca.isEmpty()) {
        vx::information(QStringLiteral("Deve informar algum Critério de Seleção!"));
        edtCodigo->setFocus();
        return;
    }
    // The old result is closed before the command text changes, and the open afterwards runs the
    // new select.
    cdsProcura.close();
    cdsProcura.setCommandText(sentenca);
    cdsProcura.open();
}

void TfrmProcura_Cadastro::DBGrid1DblClick()
{
    // Before the first filter, or after one that found nothing, there is no row to take a key
    // from, so the dialog stays open.
    if (!cdsProcura.active() || cdsProcura.isEmpty())
        return;
    // The key must be read before accept, which goes through done and closes the dataset.
    Definir_Resultado(int(cdsProcura.fieldByName(def_.Coluna_Chave)->asInteger()));
    accept();
}

// Accepting and rejecting both pass through here, so a picker shown again starts closed and with
// the unfiltered select.
void TfrmProcura_Cadastro::done(int result)
{
    cdsProcura.close();
    cdsProcura.setCommandText(Sentenca_Inteira());
    QDialog::done(result);
}

void TfrmProcura_Cadastro::keyPressEvent(QKeyEvent *event)
{
    // The keypad's Enter carries KeypadModifier, which is masked out so that both Enter keys
    // filter; with Ctrl, Shift or Alt the key goes on to QDialog.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(event->modifiers() & ~Qt::KeypadModifier)) {
        vx::guarded([this] { btnFiltrarClick(); });
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The braces fill Definicao by position. Nearly all members are strings, so two swapped entries
// still compile and show only when the picker runs.
TfrmProcura_Comportamento::TfrmProcura_Comportamento(QWidget *owner)
    : TfrmProcura_Cadastro(owner,
                           {QStringLiteral("frmProcura_Comportamento"),
                            QStringLiteral("Procura de Comportamentos"),
                            QStringLiteral("CA_Comportamento"),
                            QStringLiteral("ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento"),
                            QStringLiteral("ID_Comportamento"),
                            QStringLiteral("edtID_Comportamento"),
                            QStringLiteral("Comportamento"),
                            {QStringLiteral("EditDescricao_Resumida"), QStringLiteral("Descrição Resumida"),
                             QStringLiteral("Descricao_Resu_Comportamento")},
                            {QStringLiteral("EditDescricao_Comportamento"), QStringLiteral("Descrição Comportamento"),
                             QStringLiteral("Descricao_Comportamento")},
                            QStringLiteral("Descricao_Resu_Comportamento")},
                           QStringLiteral("dspCA_Comportamento"))
{
    // The key column is declared along with the texts, since DBGrid1DblClick looks it up by name.
    cdsProcura.setObjectName(QStringLiteral("cdsCA_Comportamento"));
    cdsProcura.addField(QStringLiteral("ID_Comportamento"), vx::FieldType::Integer)->setDisplayLabel(QStringLiteral("Comportamento"));
    cdsProcura.addField(QStringLiteral("Descricao_Resu_Comportamento"), vx::FieldType::String, 50)
        ->setDisplayLabel(QStringLiteral("Descrição Resumida"));
    cdsProcura.addField(QStringLiteral("Descricao_Comportamento"), vx::FieldType::String, 200)
        ->setDisplayLabel(QStringLiteral("Descrição Comportamento"));
}

// The picker enters the window registry when this function is called, not by static
// initialisation.
void registerWindows_UfrmProcura_Comportamento()
{
    vx::registerWindow<TfrmProcura_Comportamento>(QStringLiteral("TfrmProcura_Comportamento"));
}
