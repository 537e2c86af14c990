/*
 * Composes the Select over FI_Bordero_Instrucao_Avulsa from the criteria typed in the dialog. The
 * constructor opens the status and species lists, then builds the fields that use them. Choosing
 * an account sets ID_Conta_Selecionada and refreshes two display fields, and the filter later
 * reads the number alone. The filter button clears the old sentence, demands a criterion, joins
 * the conditions with "and" and accepts, which makes done() publish the sentence as a property.
 */
#include "client/finance/UfrmProcura_FI_Bordero_Instrucao_Avulsa.h"

#include "client/finance/Conta_do_Bordero.h"
#include "client/finance/Lista_de_Codigos.h"
#include "client/shell/Abrir_Tabela.h"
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

} // namespace

TfrmProcura_FI_Bordero_Instrucao_Avulsa::TfrmProcura_FI_Bordero_Instrucao_Avulsa(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_FI_Bordero_Instrucao_Avulsa"));
    setWindowTitle(QStringLiteral("Procura Bordero Instruição Avulsa"));
    // Opened ahead of the fields, since both data sets are handed to Lista_de_Codigos further
    // down.
    Abrir_Tabela(cdsFI_Status_Bordero_Instr_Avulsa, QStringLiteral("SFI"), QStringLiteral("dspFI_Status_Bordero_Instr_Avulsa"),
                 QStringLiteral("Select * From FI_Status_Bordero_Instr_Avulsa"));
    Abrir_Tabela(cdsFI_Especie_Titulo, QStringLiteral("SFI"), QStringLiteral("dspFI_Especie_Titulo"), QStringLiteral("Select * From FI_Especie_Titulo"));
    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtID_Bordero = Campo_Numerico(l1, QStringLiteral("Borderô"), QStringLiteral("edtID_Bordero"), 10);
    // The key and description columns are spelled differently, Instr_Avulsa in the first and
    // InstrAvulsa in the second. Both strings name columns of the list, so do not align one with
    // the other by habit.
    cboStatus = Lista_de_Codigos(l1, QStringLiteral("Status"), QStringLiteral("cboStatus"), cdsFI_Status_Bordero_Instr_Avulsa,
                      QStringLiteral("ID_Status_Bordero_Instr_Avulsa"), QStringLiteral("Descr_Status_Bordero_InstrAvulsa"));
    cboEspecie = Lista_de_Codigos(l1, QStringLiteral("Espécie"), QStringLiteral("cboEspecie"), cdsFI_Especie_Titulo, QStringLiteral("ID_Especie_Titulo"),
                       QStringLiteral("Descr_Especie_Titulo"));
    l1.stretch();
    auto l2 = form.row();
    edtMovimento_Gerado = Campo_Numerico(l2, QStringLiteral("Movto Gerado"), QStringLiteral("edtMovimento_Gerado"), 10);
    edtMovimento_Cancelamento = Campo_Numerico(l2, QStringLiteral("Movto Cancel."), QStringLiteral("edtMovimento_Cancelamento"), 10);
    // The sizes 8 and 2 given for title and parcel are the same widths to which the filter pads
    // them with zeros. Change them together.
    edtNumero_Titulo = Campo_Numerico(l2, QStringLiteral("Título"), QStringLiteral("edtNumero_Titulo"), 8);
    edtParcela_Titulo = Campo_Numerico(l2, QStringLiteral("Parcela"), QStringLiteral("edtParcela_Titulo"), 2);
    l2.stretch();
    auto l3 = form.row();
    edtGrupo = l3.readOnlyText(QStringLiteral("edtGrupo"), QStringLiteral("Grupo"), 20);
    edtConta = l3.readOnlyText(QStringLiteral("edtConta"), QStringLiteral("Conta"), 30);
    btnProcura_Conta = l3.searchButton(QStringLiteral("btnProcura_Conta"), QStringLiteral("Conta"), [this] { btnProcura_ContaClick(); });
    // Creates a group with its two dates and stores the edits in the members passed by reference.
    // The name dteInclusao yields dteInclusao_Inicial and dteInclusao_Final.
    const auto periodo = [&](const QString &nome, const QString &titulo, vx::DBDateEdit *&de, vx::DBDateEdit *&ate) {
        auto linha = form.group(nome, titulo).row();
        de = linha.field(QStringLiteral("Inicial"), nome + QStringLiteral("_Inicial"), new vx::DBDateEdit);
        ate = linha.field(QStringLiteral("Final"), nome + QStringLiteral("_Final"), new vx::DBDateEdit);
        linha.stretch();
    };
    periodo(QStringLiteral("dteInclusao"), QStringLiteral("Data Inclusão"), dteInclusao_Inicial, dteInclusao_Final);
    periodo(QStringLiteral("dteEnvio"), QStringLiteral("Data Envio"), dteEnvio_Inicial, dteEnvio_Final);
    periodo(QStringLiteral("dteCancelamento"), QStringLiteral("Data Cancelamento"), dteCancelamento_Inicial, dteCancelamento_Final);
    auto acoes = form.row();
    acoes.stretch();
    btnFiltrar = acoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    btnFiltrar->setDefault(true);
}

void TfrmProcura_FI_Bordero_Instrucao_Avulsa::btnProcura_ContaClick()
{
    // No value means that no account was chosen. Returning here keeps the previous account
    // together with the descriptions already on screen.
    const std::optional<int> conta = Escolher_Conta_do_Bordero(this);
    if (!conta)
        return;
    ID_Conta_Selecionada = *conta;
    if (ID_Conta_Selecionada > 0)
        Atualiza_Edits();
}

void TfrmProcura_FI_Bordero_Instrucao_Avulsa::Atualiza_Edits()
{
    // Cleared first, so an account that is not found leaves blank fields rather than the names of
    // the one shown before.
    edtConta->clear();
    edtGrupo->clear();
    if (ID_Conta_Selecionada <= 0)
        return;
    // A local data set is enough, because the two texts are put into the edits before it is
    // destroyed. The query also fixes the company, so an account number of another company finds
    // nothing.
    vx::ClientDataSet cds(QStringLiteral("cdsConta"));
    Abrir_Tabela(cds, QStringLiteral("SFI"), QStringLiteral("dspFI_Conta"),
                 QStringLiteral("Select A.Descr_Conta, B.Descr_Conta_Grupo From FI_Conta A, FI_Conta_Grupo B  Where A.ID_Empresa = %1"
                                "    and A.ID_Conta = %2    and B.ID_Conta_Grupo = A.ID_Conta_Grupo")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Conta_Selecionada)));
    // Without a row there are no descriptions to read, and the fields stay blank.
    if (cds.isEmpty())
        return;
    edtConta->setText(cds.fieldByName(QStringLiteral("Descr_Conta"))->asString());
    edtGrupo->setText(cds.fieldByName(QStringLiteral("Descr_Conta_Grupo"))->asString());
}

void TfrmProcura_FI_Bordero_Instrucao_Avulsa::btnFiltrarClick()
{
    // Comes before the check, so after a refusal the dialog holds no sentence, even if an earlier
    // click had built one.
    sSQL_Filtro.clear();
    // The texts are trimmed once here and used for both the check and the conditions, so a field
    // of blanks counts as empty in both.
    const QString bordero = edtID_Bordero->text().trimmed(), gerado = edtMovimento_Gerado->text().trimmed();
    const QString cancelamento = edtMovimento_Cancelamento->text().trimmed(), titulo = edtNumero_Titulo->text().trimmed();
    // Title and parcel remain text because the item condition compares them as padded text: title
    // 123 with parcel 1 is looked up as 00000123 and 01. Text already at full width is left as it
    // is.
    const QString parcela = edtParcela_Titulo->text().trimmed();
    const vx::Value status = cboStatus->keyValue(), especie = cboEspecie->keyValue();
    const vx::DBDateEdit *const datas[] = {dteInclusao_Inicial, dteInclusao_Final, dteEnvio_Inicial, dteEnvio_Final, dteCancelamento_Inicial,
                                           dteCancelamento_Final};
    // Becomes true as soon as one of the six bounds is filled; a range does not need both ends.
    bool algumaData = false;
    for (const vx::DBDateEdit *d : datas)
        algumaData = algumaData || !d->isEmpty();
    // The account alone is no criterion.
    if (status.isNull() && especie.isNull() && bordero.isEmpty() && gerado.isEmpty() && cancelamento.isEmpty() && titulo.isEmpty()
        && parcela.isEmpty() && !algumaData) {
        vx::information(QStringLiteral("Deve Informar Algum Critério de Seleção!"));
        return;
    }
    // The company is read at the moment of the click, and this first condition is present in every
    // sentence, so the others can all begin with "and".
    QString s = QStringLiteral("Select A.*  From FI_Bordero_Instrucao_Avulsa A  Where A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    // Adds the A. prefix itself, so callers pass the bare column name. An empty value adds
    // nothing; "0045" becomes the number 45.
    const auto igual = [&s](const char *coluna, const QString &valor) {
        if (!valor.isEmpty())
            s += QStringLiteral("    and A.%1 = %2").arg(QLatin1String(coluna), vx::sqlNumber(valor.toLongLong()));
    };
    igual("ID_Bordero_Instrucao_Avulsa", bordero);
    igual("ID_Movimento_Gerado", gerado);
    igual("ID_Movimento_Cancelamento", cancelamento);
    // Null means no choice in the combo. The test cannot be replaced by a comparison with zero
    // after toInt(), which would confuse no choice with a code of zero.
    if (!status.isNull())
        s += QStringLiteral("    and A.ID_Status_Bordero_Instr_Avulsa = ") + vx::sqlNumber(status.toInt());
    if (!especie.isNull())
        s += QStringLiteral("    and A.ID_Especie_Titulo = ") + vx::sqlNumber(especie.toInt());
    // A title is the number and the parcel together; one of them alone adds nothing.
    if (!titulo.isEmpty() && !parcela.isEmpty())
        s += QStringLiteral("    and Exists (Select 1 From FI_Bordero_Instrucao_Avulsa_Item I, FI_Titulo T"
                            "  Where I.ID_Bordero_Instrucao_Avulsa = A.ID_Bordero_Instrucao_Avulsa    and T.ID_Titulo = I.ID_Titulo"
                            "    and T.FI_Numero_Titulo = %1    and T.FI_Parcela_Titulo = %2)")
                 .arg(vx::sqlText(titulo.rightJustified(8, QLatin1Char('0'))), vx::sqlText(parcela.rightJustified(2, QLatin1Char('0'))));
    // Either bound may stand alone. The last day gets a time so that its later hours still match:
    // from 1 to 31 January 2024 gives 20240101 and 20240131 23:59:59. As in the helper above, the
    // prefix is added here.
    const auto periodo = [&s](const char *coluna, const vx::DBDateEdit *de, const vx::DBDateEdit *ate) {
        if (!de->isEmpty())
            s += QStringLiteral("    and A.%1 >= %2").arg(QLatin1String(coluna), vx::sqlText(de->date().toString(QStringLiteral("yyyyMMdd"))));
        if (!ate->isEmpty())
            s += QStringLiteral("    and A.%1 <= %2")
                     .arg(QLatin1String(coluna), vx::sqlText(ate->date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" 23:59:59")));
    };
    periodo("Data_Inclusao", dteInclusao_Inicial, dteInclusao_Final);
    periodo("Data_Cancelamento", dteCancelamento_Inicial, dteCancelamento_Final);
    periodo("Data_Envio", dteEnvio_Inicial, dteEnvio_Final);
    // The account only narrows a search that already passed the check above; zero adds no
    // condition.
    if (ID_Conta_Selecionada > 0)
        s += QStringLiteral("    and A.ID_Conta = ") + vx::sqlNumber(ID_Conta_Selecionada);
    // The finished text must be in the member before accept(), because done() runs within that
    // call.
    sSQL_Filtro = s;
    accept();
}

// Runs for acceptance and for cancelling alike. The copy precedes the base call so that code woken
// by the dialog's end finds the property already set.
void TfrmProcura_FI_Bordero_Instrucao_Avulsa::done(int result)
{
    setProperty("sSQL_Filtro", sSQL_Filtro);
    QDialog::done(result);
}

void registerWindows_UfrmProcura_FI_Bordero_Instrucao_Avulsa()
{
    vx::registerWindow<TfrmProcura_FI_Bordero_Instrucao_Avulsa>(QStringLiteral("TfrmProcura_FI_Bordero_Instrucao_Avulsa"));
}
