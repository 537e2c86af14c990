/*
 * Composes the Select that lists batches from FI_Bordero for the current company. The constructor
 * opens the two lookup lists and lays out the fields; the account is picked through a separate
 * search that leaves its number in ID_Conta_Selecionada and its descriptions in two read-only
 * fields. The filter button refuses an empty form, then appends one "and" condition for each
 * criterion in use and stores the result in sSQL_Filtro. Accepting the dialog passes through
 * done(), which publishes that text as a property.
 */
#include "client/finance/Lista_de_Codigos.h"
#include "client/finance/UfrmProcura_FI_Bordero.h"

#include "client/finance/Conta_do_Bordero.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The key column supplies what keyValue() returns to the filter, and the description column is
// what the user sees.
void lookup(vx::DBLookupComboBox *c, vx::ClientDataSet *lista, const char *chave, const char *descricao)
{
    c->setListSource(lista);
    c->setLookupField(QString::fromLatin1(chave));
    c->setLookupDisplay(QString::fromLatin1(descricao));
}

// A date range of the batch: from the first day whole to the last day's 23:59:59; each bound alone.
QString periodo(const QString &coluna, const vx::DBDateEdit *inicial, const vx::DBDateEdit *final_)
{
    // With both bounds empty the result is an empty string, so the caller can append it without
    // testing anything.
    QString s;
    if (!inicial->isEmpty())
        s += QStringLiteral("    and %1 >= %2").arg(coluna, vx::sqlDate(inicial->date()));
    if (!final_->isEmpty())
        s += QStringLiteral("    and %1 <= %2").arg(coluna, vx::sqlDateTime(QDateTime(final_->date(), QTime(23, 59, 59))));
    return s;
}

// Blanks alone count as empty. The filter trims the same way when it reads a value, so a field
// that passes this test has text to use.
bool vazio(const QLineEdit *e) { return e->text().trimmed().isEmpty(); }

} // namespace

TfrmProcura_FI_Bordero::TfrmProcura_FI_Bordero(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_FI_Bordero"));
    setWindowTitle(QStringLiteral("Procura de Borderô"));
    // Both lists are opened before the combos are bound to them, and come sorted by description
    // for the user to scan.
    Abrir_Tabela(cdsFI_Status_Bordero, QStringLiteral("SFI"), QStringLiteral("dspFI_Status_Bordero"),
                 QStringLiteral("Select *  From FI_Status_Bordero  Order By Descr_Status_Bordero"));
    Abrir_Tabela(cdsFI_Especie_Titulo, QStringLiteral("SFI"), QStringLiteral("dspFI_Especie_Titulo"),
                 QStringLiteral("Select *  From FI_Especie_Titulo  Order By Descr_Especie_Titulo"));
    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtID_Bordero = Campo_Numerico(l1, QStringLiteral("Borderô"), QStringLiteral("edtID_Bordero"), 10);
    // Title and parcel are plain text fields, unlike the numeric ones around them, because they
    // are compared as text and their leading zeros matter.
    edtTitulo = l1.field<QLineEdit>(QStringLiteral("Título"), QStringLiteral("edtTitulo"));
    edtTitulo->setMaxLength(8);
    edtParcela = l1.field<QLineEdit>(QStringLiteral("Parcela"), QStringLiteral("edtParcela"));
    edtParcela->setMaxLength(2);
    vx::fixWidthToDigits(edtParcela, 2, 16);
    l1.stretch();
    auto l2 = form.row();
    edtMovimento_Gerado = Campo_Numerico(l2, QStringLiteral("Movto. Gerado"), QStringLiteral("edtMovimento_Gerado"), 10);
    edtMovimento_Cancelamento = Campo_Numerico(l2, QStringLiteral("Movto. Cancel."), QStringLiteral("edtMovimento_Cancelamento"), 10);
    l2.stretch();
    auto l3 = form.row();
    dblkpStatus = l3.field(QStringLiteral("Status"), QStringLiteral("dblkpStatus"), new vx::DBLookupComboBox);
    lookup(dblkpStatus, &cdsFI_Status_Bordero, "ID_Status_Bordero", "Descr_Status_Bordero");
    dblkpEspecie = l3.field(QStringLiteral("Espécie"), QStringLiteral("dblkpEspecie"), new vx::DBLookupComboBox);
    lookup(dblkpEspecie, &cdsFI_Especie_Titulo, "ID_Especie_Titulo", "Descr_Especie_Titulo");
    l3.stretch();
    auto l4 = form.row();
    // These two fields only display the account. The filter reads ID_Conta_Selecionada and never
    // their text.
    edtGrupo = l4.readOnlyText(QStringLiteral("edtGrupo"), QStringLiteral("Grupo"), 20);
    edtConta = l4.readOnlyText(QStringLiteral("edtConta"), QStringLiteral("Conta"), 30);
    btnProcura_Conta = l4.searchButton(QStringLiteral("btnProcura_Conta"), QStringLiteral("Conta"), [this] { btnProcura_ContaClick(); });
    l4.stretch();
    // The bare name goes to the group and the suffixed ones to the edits: dteEnvio gives
    // dteEnvio_Inicial and dteEnvio_Final. The references let the lambda fill the members.
    auto datas = [&](const char *nome, const QString &titulo, vx::DBDateEdit *&inicial, vx::DBDateEdit *&final_) {
        auto g = form.group(QString::fromLatin1(nome), titulo).row();
        inicial = g.field(QStringLiteral("De"), QString::fromLatin1(nome) + QStringLiteral("_Inicial"), new vx::DBDateEdit);
        final_ = g.field(QStringLiteral("Até"), QString::fromLatin1(nome) + QStringLiteral("_Final"), new vx::DBDateEdit);
        g.stretch();
    };
    datas("dteInclusao", QStringLiteral("Data de Inclusão"), dteInclusao_Inicial, dteInclusao_Final);
    datas("dteEnvio", QStringLiteral("Data de Envio"), dteEnvio_Inicial, dteEnvio_Final);
    datas("dteCancelamento", QStringLiteral("Data de Cancelamento"), dteCancelamento_Inicial, dteCancelamento_Final);
    auto acoes = form.row();
    acoes.stretch();
    btnFiltrar = acoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    btnFiltrar->setDefault(true);
}

void TfrmProcura_FI_Bordero::btnProcura_ContaClick()
{
    // When the search returns no account the earlier choice stays, and its descriptions are simply
    // read again below.
    if (const std::optional<int> conta = Escolher_Conta_do_Bordero(this))
        ID_Conta_Selecionada = *conta;
    if (ID_Conta_Selecionada > 0)
        Atualiza_Edits();
}

// The positions read from the row follow the column order of the Select: 0 is the account's
// description and 1 its group's. Changing one order without the other would swap the two fields.
void TfrmProcura_FI_Bordero::Atualiza_Edits()
{
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SFI(
        QStringLiteral("Select A.Descr_Conta, B.Descr_Conta_Grupo  From FI_Conta A, FI_Conta_Grupo B  Where B.ID_Conta_Grupo = A.ID_Conta_Grupo"
                       "    and A.ID_Empresa = %1    and A.ID_Conta = %2")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Conta_Selecionada)));
    edtConta->setText(linha.value(0).trimmed());
    edtGrupo->setText(linha.value(1).trimmed());
}

void TfrmProcura_FI_Bordero::btnFiltrarClick()
{
    // Emptied before anything can return, so that a refused search leaves no sentence from an
    // earlier click.
    sSQL_Filtro.clear();
    const bool sem_datas = dteInclusao_Inicial->isEmpty() && dteInclusao_Final->isEmpty() && dteEnvio_Inicial->isEmpty() && dteEnvio_Final->isEmpty()
                           && dteCancelamento_Inicial->isEmpty() && dteCancelamento_Final->isEmpty();
    if (vazio(edtID_Bordero) && vazio(edtTitulo) && vazio(edtParcela) && vazio(edtMovimento_Gerado) && vazio(edtMovimento_Cancelamento) && sem_datas
        && dblkpStatus->keyValue().isNull() && dblkpEspecie->keyValue().isNull()) {
        vx::information(QStringLiteral("Deve informar algum Critério de Seleção!"));
        return;
    }
    // Parcels are compared as two-character text, so a single digit gets a leading zero: "3"
    // becomes "03". The padded value is written back to the field, where the condition below reads
    // it. The title gets no such padding and is compared as typed, apart from outer blanks.
    if (edtParcela->text().trimmed().size() == 1)
        edtParcela->setText(QStringLiteral("0") + edtParcela->text().trimmed());
    // The alias A is needed because the title condition brings in further tables, and the column
    // names below carry it to stay unambiguous.
    QString s = QStringLiteral("Select A.*  From FI_Bordero A  Where A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    // Skips a blank field. The text passes through a number, so leading zeros disappear: "0012" is
    // compared as 12.
    auto igual = [&](const char *coluna, const QLineEdit *e) {
        if (!vazio(e))
            s += QStringLiteral("    and %1 = %2").arg(QString::fromLatin1(coluna), vx::sqlNumber(e->text().trimmed().toLongLong()));
    };
    igual("A.ID_Bordero", edtID_Bordero);
    // The batch is found through its items. Using "in" with a sub-select returns a batch once even
    // if several of its items match, where a join would repeat it.
    if (!vazio(edtTitulo)) {
        s += QStringLiteral("    and A.ID_Bordero in (Select B.ID_Bordero  From FI_Bordero_Item B, FI_Titulo C  Where C.ID_Titulo = B.ID_Titulo"
                            "    and C.FI_Numero_Titulo = %1")
                 .arg(vx::sqlText(edtTitulo->text().trimmed()));
        // The parcel narrows the title inside the same sub-select, so both must match on the same
        // title. It has to be added before the closing parenthesis, which is appended with or
        // without a parcel.
        if (!vazio(edtParcela))
            s += QStringLiteral("    and C.FI_Parcela_Titulo = ") + vx::sqlText(edtParcela->text().trimmed());
        s += QLatin1Char(')');
    }
    igual("A.ID_Movimento_Gerado", edtMovimento_Gerado);
    igual("A.ID_Movimento_Cancelamento", edtMovimento_Cancelamento);
    // A null key means that nothing was chosen, so no condition is added.
    if (const vx::Value status = dblkpStatus->keyValue(); !status.isNull())
        s += QStringLiteral("    and A.ID_Status_Bordero = ") + vx::sqlNumber(status.toInt());
    if (const vx::Value especie = dblkpEspecie->keyValue(); !especie.isNull())
        s += QStringLiteral("    and A.ID_Especie_Titulo = ") + vx::sqlNumber(especie.toInt());
    s += periodo(QStringLiteral("A.Data_Inclusao"), dteInclusao_Inicial, dteInclusao_Final);
    s += periodo(QStringLiteral("A.Data_Envio"), dteEnvio_Inicial, dteEnvio_Final);
    // Zero is the starting value and means no account.
    if (ID_Conta_Selecionada > 0)
        s += QStringLiteral("    and A.ID_Conta = ") + vx::sqlNumber(ID_Conta_Selecionada);
    s += periodo(QStringLiteral("A.Data_Cancelamento"), dteCancelamento_Inicial, dteCancelamento_Final);
    // Stored only once complete, and before accept(), which runs done() and copies it.
    sSQL_Filtro = s;
    accept();
}

void TfrmProcura_FI_Bordero::done(int result)
{
    // Set before the base call, which ends the dialog and lets the caller go on to read it.
    // Without a matching declared property, Qt keeps it as a dynamic one.
    setProperty("sSQL_Filtro", sSQL_Filtro);
    QDialog::done(result);
}

void registerWindows_UfrmProcura_FI_Bordero()
{
    vx::registerWindow<TfrmProcura_FI_Bordero>(QStringLiteral("TfrmProcura_FI_Bordero"));
}
