/*
 * Finds municipalities by whichever criteria are given and hands the picked row's three codes back
 * to the opener. The constructor opens the country list and a state list filtered on country 0,
 * and only prepares the result dataset; choosing a country reloads the states. The button or Enter
 * turns the criteria into one select that refills the grid, and a double click copies the current
 * row's codes into the output members and accepts. done() then publishes those members as
 * properties, so they have to be set before the dialog closes. A free function at the end does the
 * reverse lookup, from known codes to names.
 */
#include "client/registers/UfrmProcura_Municipio.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CloseWhenDeactivated.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

TfrmProcura_Municipio::TfrmProcura_Municipio(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_Municipio"));
    setWindowTitle(QStringLiteral("Procura de Municípios"));
    resize(760, 420);
    new vx::CloseWhenDeactivated(this);

    Abrir_Tabela(cdsPG_Pais, QStringLiteral("Geral"), QStringLiteral("dspPG_Pais"),
                 QStringLiteral("Select * From PG_Pais Order By Nome_Pais"));
    // No country is chosen yet, so the filter on 0 just gets the dataset open; Carregar_Estados()
    // reopens it with a real country code later.
    Abrir_Tabela(cdsPG_Estado, QStringLiteral("Geral"), QStringLiteral("dspPG_Estado"),
                 QStringLiteral("Select *  From PG_Estado  Where ID_Pais = 0"));

    // These names have to match the columns selected in Sentenca_Procura(), and
    // gridSelecao_ProdutosDblClick() reads three of them by name. A column renamed in one place
    // must be renamed in all three.
    vx::declareFields(cdsPG_Municipio_Procura, {{"ID_PAIS", "Cód.País", vx::FieldType::Integer},
                                                {"Nome_Pais", "Nome País", vx::FieldType::String, 50},
                                                {"Codigo_Estado", "Cód.Estado", vx::FieldType::Integer},
                                                {"Nome_Estado", "Nome Estado", vx::FieldType::String, 30},
                                                {"ID_Municipio", "Cód.Município", vx::FieldType::Integer},
                                                {"Nome_Municipio", "Nome Município", vx::FieldType::String, 60}});
    cdsPG_Municipio_Procura.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Municipio_Procura"));
    dsPG_Municipio_Procura.setDataSet(&cdsPG_Municipio_Procura);
    dsPG_Municipio_Procura.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto criterios = form.group(QStringLiteral("gbCriterios"), QStringLiteral("Critérios de Seleção"));
    auto linha = criterios.row();
    dbcboPG_Pais = linha.field(QStringLiteral("País"), QStringLiteral("dbcboPG_Pais"), new vx::DBLookupComboBox);
    dbcboPG_Pais->setListSource(&cdsPG_Pais);
    dbcboPG_Pais->setLookupField(QStringLiteral("ID_Pais"));
    dbcboPG_Pais->setLookupDisplay(QStringLiteral("Nome_Pais;ID_Pais"));
    dbcboPG_Pais->onChange = [this] { Carregar_Estados(); };
    dbcboPG_Estado = linha.field(QStringLiteral("Estado"), QStringLiteral("dbcboPG_Estado"), new vx::DBLookupComboBox);
    dbcboPG_Estado->setListSource(&cdsPG_Estado);
    dbcboPG_Estado->setLookupField(QStringLiteral("Codigo_Estado"));
    dbcboPG_Estado->setLookupDisplay(QStringLiteral("Nome_Estado;Sigla_Estado"));
    auto linha2 = criterios.row();
    edtID_Municipio = linha2.field(QStringLiteral("Código Município"), QStringLiteral("edtID_Municipio"), new QLineEdit);
    // Keeps letters out of the code. The field may stay blank, which the search treats as no code
    // given.
    edtID_Municipio->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), edtID_Municipio));
    EditNome_Municipio = linha2.field(QStringLiteral("Nome"), QStringLiteral("EditNome_Municipio"), new QLineEdit);
    btnPesquisar = linha2.button(QStringLiteral("btnPesquisar"), QStringLiteral("Pesquisar"), [this] { btnPesquisarClick(); });
    btnPesquisar->setIcon(vx::icon(QStringLiteral("procurar")));
    // Push buttons in a QDialog are auto-default unless told otherwise. With that off, Enter on
    // the focused button is left to keyPressEvent(), which runs the search.
    btnPesquisar->setAutoDefault(false);

    gridSelecao_Produtos = form.add(QStringLiteral("gridSelecao_Produtos"), new vx::DBGrid(&dsPG_Municipio_Procura),
                                    QStringLiteral("Municípios"));
    gridSelecao_Produtos->setReadOnly(true);
    gridSelecao_Produtos->onDoubleClick = [this] { gridSelecao_ProdutosDblClick(); };
    gridSelecao_Produtos->onTitleClick = [](vx::Field *f) {
        if (f)
            vx::DBGrid::sortByField(f);
    };
}

// Runs when the country changes. The chosen state is cleared first because it came from the
// previous country's list and would otherwise remain a criterion; then the list is reopened for
// the new country, or for 0 when the country is blank.
void TfrmProcura_Municipio::Carregar_Estados()
{
    const vx::Value pais = dbcboPG_Pais->keyValue();
    dbcboPG_Estado->setKeyValue(vx::Value());
    Reabrir_Tabela(cdsPG_Estado, QStringLiteral("Select *  From PG_Estado  Where ID_Pais = ")
                                     + vx::sqlNumber(pais.isNull() ? qint64(0) : pais.toInt()));
}

// Starts from a join that adds the country and state names, then appends one "and" condition for
// each criterion given. With country 1, code 25 and the rest blank, the join is followed by " and
// M.ID_PAIS = 1 and M.ID_Municipio = 25" and the ordering.
QString TfrmProcura_Municipio::Sentenca_Procura() const
{
    const vx::Value pais = dbcboPG_Pais->keyValue();
    const vx::Value estado = dbcboPG_Estado->keyValue();
    // toInt() yields 0 for blank or unreadable text, so 0 means "no code" in the tests below.
    const int codigo = edtID_Municipio->text().toInt();
    const QString nome = EditNome_Municipio->text().trimmed();
    // The empty result is the signal btnPesquisarClick() checks. Without this exit the select
    // would carry no filter and list the whole municipality table.
    if (pais.isNull() && estado.isNull() && codigo == 0 && nome.isEmpty())
        return {};
    QString sql = QStringLiteral("Select M.ID_PAIS, P.Nome_Pais, M.Codigo_Estado,  E.Nome_Estado, M.ID_Municipio, M.Nome_Municipio "
                                 " From PG_Municipio M, PG_Pais P, PG_Estado E "
                                 " Where M.ID_Pais = P.ID_Pais    and M.Codigo_Estado = E.Codigo_Estado");
    // Country and state are tested for null rather than 0, so a key of 0 would still filter,
    // unlike the typed code.
    if (!pais.isNull())
        sql += QStringLiteral(" and M.ID_PAIS = ") + vx::sqlNumber(pais.toInt());
    if (!estado.isNull())
        sql += QStringLiteral(" and M.Codigo_Estado = ") + vx::sqlNumber(estado.toInt());
    if (codigo != 0)
        sql += QStringLiteral(" and M.ID_Municipio = ") + vx::sqlNumber(codigo);
    if (!nome.isEmpty())
        sql += QStringLiteral(" and M.Nome_Municipio like ") + vx::padraoLike(nome);
    return sql + QStringLiteral(" Order By P.Nome_Pais, E.Nome_Estado, M.Nome_Municipio");
}

void TfrmProcura_Municipio::btnPesquisarClick()
{
    const QString sentenca = Sentenca_Procura();
    if (sentenca.isEmpty()) {
        vx::information(QStringLiteral("Deve informar algum Critério de Seleção!"));
        dbcboPG_Pais->setFocus();
        return;
    }
    Reabrir_Tabela(cdsPG_Municipio_Procura, sentenca);
}

// Works on the dataset's current row. Before the first search, or after one without hits, there is
// no row to read, so the window stays open and the outputs keep their values.
void TfrmProcura_Municipio::gridSelecao_ProdutosDblClick()
{
    if (!cdsPG_Municipio_Procura.active() || cdsPG_Municipio_Procura.isEmpty())
        return;
    ID_Pais = int(cdsPG_Municipio_Procura.fieldByName(QStringLiteral("ID_PAIS"))->asInteger());
    Codigo_Estado = int(cdsPG_Municipio_Procura.fieldByName(QStringLiteral("Codigo_Estado"))->asInteger());
    ID_Municipio = int(cdsPG_Municipio_Procura.fieldByName(QStringLiteral("ID_Municipio"))->asInteger());
    accept();
}

// accept() and reject() both end here, so the properties are written on either way out; after a
// cancel with nothing picked they are 0. They are set before the base call, which ends the modal
// loop and lets the opener go on.
void TfrmProcura_Municipio::done(int result)
{
    setProperty("ID_Pais", ID_Pais);
    setProperty("Codigo_Estado", Codigo_Estado);
    setProperty("ID_Municipio", ID_Municipio);
    QDialog::done(result);
}

void TfrmProcura_Municipio::keyPressEvent(QKeyEvent *event)
{
    // Enter on the numeric keypad arrives with KeypadModifier, so that one is masked out; Enter
    // with Shift, Ctrl or Alt goes on to QDialog.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(event->modifiers() & ~Qt::KeypadModifier)) {
        vx::guarded([this] { btnPesquisarClick(); });
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Each select names the code first and the name second, which is why the helper takes index 1. A
// result with fewer than two values gives an empty name, so the three names can be filled or empty
// independently. State and municipality are filtered by the codes above them as well as their own.
Nomes_Localizacao Buscar_Nomes_Localizacao(qint64 ID_Pais, qint64 Codigo_Estado, qint64 ID_Municipio)
{
    auto nome = [](const QString &sql) {
        const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(sql);
        return linha.size() > 1 ? linha.at(1) : QString();
    };
    const QString pais = vx::sqlNumber(ID_Pais), estado = vx::sqlNumber(Codigo_Estado), municipio = vx::sqlNumber(ID_Municipio);
    return {nome(QStringLiteral("Select ID_Pais, Nome_Pais  From PG_Pais  Where ID_Pais = ") + pais),
            nome(QStringLiteral("Select Codigo_Estado, Nome_Estado  From PG_Estado  Where ID_Pais = ") + pais
                 + QStringLiteral("   and Codigo_Estado = ") + estado),
            nome(QStringLiteral("Select ID_Municipio, Nome_Municipio  From PG_Municipio  Where ID_Pais = ") + pais
                 + QStringLiteral("   and Codigo_Estado = ") + estado + QStringLiteral("   and ID_Municipio = ") + municipio)};
}

void registerWindows_UfrmProcura_Municipio()
{
    vx::registerWindow<TfrmProcura_Municipio>(QStringLiteral("TfrmProcura_Municipio"));
}
