/*
 * Gathers search criteria for the merchandise book and turns them into one select, which it leaves
 * in sSQL_de_Retorno instead of running it. The constructor builds the inputs and loads their
 * lists; btnFiltrarClick checks the criteria, writes the statement and accepts the dialog. The
 * caller takes an empty statement to mean that no search was made, so it is set only once every
 * check has passed. The third party is held as an id in ID_Terceiro_Selecionado, with the box
 * showing just the name.
 */
#include "client/tax/UfrmLF_Mercadoria_Procura.h"

#include "client/shell/UfrmMain.h"
#include "client/tax/Listas_Livros_Fiscais.h"
#include "client/shell/Procura_Terceiro.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

TfrmLF_Mercadoria_Procura::TfrmLF_Mercadoria_Procura(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLF_Mercadoria_Procura"));
    setWindowTitle(QStringLiteral("Procura Livro Fiscal de Mercadoria"));
    Abrir_Listas_Livro_Fiscal(cdsPG_Entrada_Saida, cdsPG_Pais, cdsPG_Estado);

    vx::FormBuilder form(this);
    cbTipo_de_Documento = form.field<QComboBox>(QStringLiteral("Tipo de Documento"), QStringLiteral("cbTipo_de_Documento"));
    cbTipo_de_Documento->addItems({QStringLiteral("Entrada"), QStringLiteral("Saída")});
    cbTipo_de_Documento->setCurrentIndex(0);
    // The two pointers are taken by reference, so the edits made here end up in the members passed
    // in. The name builds both object names: "Data_de_Emissao" gives edtData_de_Emissao_Inicial
    // and edtData_de_Emissao_Final.
    const auto periodo = [&](const QString &titulo, const QString &nome, vx::DBDateEdit *&inicial, vx::DBDateEdit *&final_) {
        auto linha = form.row();
        inicial = linha.field(titulo, QStringLiteral("edt%1_Inicial").arg(nome), new vx::DBDateEdit());
        final_ = linha.field(QStringLiteral("Até"), QStringLiteral("edt%1_Final").arg(nome), new vx::DBDateEdit());
        linha.stretch();
    };
    periodo(QStringLiteral("Data de Entrada ou Saída"), QStringLiteral("Data_Entrada_ou_Saida"), edtData_Entrada_ou_Saida_Inicial,
            edtData_Entrada_ou_Saida_Final);
    const auto numero = [](QLineEdit *e) {
        // Nine digits at most, which fits the int that QIntValidator works with and leaves the
        // later toLongLong no overflow to meet. The edit is the validator's parent and frees it.
        e->setValidator(new QIntValidator(0, 999999999, e));
        e->setMaximumWidth(110);
    };
    edtNumero_Documento = form.field<QLineEdit>(QStringLiteral("Nº do Documento"), QStringLiteral("edtNumero_Documento"));
    numero(edtNumero_Documento);
    auto nota = form.row();
    edtNF_Serie = nota.field<QLineEdit>(QStringLiteral("Série"), QStringLiteral("edtNF_Serie"));
    edtNF_Serie->setMaxLength(5);
    edtNF_Serie->setMaximumWidth(60);
    edtNF_Numero = nota.field<QLineEdit>(QStringLiteral("Nota Fiscal"), QStringLiteral("edtNF_Numero"));
    numero(edtNF_Numero);
    nota.stretch();
    periodo(QStringLiteral("Data de Emissão"), QStringLiteral("Data_de_Emissao"), edtData_de_Emissao_Inicial, edtData_de_Emissao_Final);
    dblkpID_Entrada_Saida = form.field(QStringLiteral("Natureza de Operação"), QStringLiteral("dblkpID_Entrada_Saida"), new vx::DBLookupComboBox());
    dblkpID_Entrada_Saida->setListSource(&cdsPG_Entrada_Saida);
    dblkpID_Entrada_Saida->setLookupField(QStringLiteral("ID_Entrada_Saida"));
    dblkpID_Entrada_Saida->setLookupDisplay(QStringLiteral("Descricao_Entrada_Saida"));
    auto terceiro = form.row();
    edtTerceiro = terceiro.field<QLineEdit>(QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro"));
    edtTerceiro->setReadOnly(true);
    edtTerceiro->setMinimumWidth(edtTerceiro->fontMetrics().averageCharWidth() * 50);
    btnProcura_Terceiro = terceiro.button(QStringLiteral("btnProcura_Terceiro"), QStringLiteral("..."), [this] { btnProcura_TerceiroClick(); });
    btnProcura_Terceiro->setAccessibleName(QStringLiteral("Procurar Terceiro"));
    // Keeps this button from becoming the dialog's default when it has the focus or comes first;
    // Enter in an input is meant for btnFiltrar, made the default below.
    btnProcura_Terceiro->setAutoDefault(false);
    terceiro.stretch();
    auto local = form.row();
    // The call receives the two combo members to fill, so the change handler can be attached only
    // after it.
    Montar_Pais_e_Estado(local, cdsPG_Pais, cdsPG_Estado, RxDBLComboPG_Pais, RxDBLComboPG_Estado);
    RxDBLComboPG_Pais->onChange = [this] { RxDBLComboPG_PaisChange(); };
    local.stretch();
    edtObservacao = form.field<QLineEdit>(QStringLiteral("Observação"), QStringLiteral("edtObservacao"));
    edtObservacao->setMaxLength(100);
    edtObservacao->setMinimumWidth(edtObservacao->fontMetrics().averageCharWidth() * 50);
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    btnFiltrar->setDefault(true);
}

// The state is cleared along with the reload. Otherwise a state of the former country would remain
// as a criterion beside the new country, and the select would ask for a pair that doesn't belong
// together.
void TfrmLF_Mercadoria_Procura::RxDBLComboPG_PaisChange()
{
    Reabrir_Estados_do_Pais(cdsPG_Estado, RxDBLComboPG_Pais->isEmptyValue() ? 0 : RxDBLComboPG_Pais->keyValue().toInt());
    RxDBLComboPG_Estado->setKeyValue(vx::Value());
}

void TfrmLF_Mercadoria_Procura::btnProcura_TerceiroClick()
{
    Procurar_Terceiro(this, ID_Terceiro_Selecionado, edtTerceiro);
}

// Works in three steps: refuse a search without criteria, refuse a date in a year that isn't open,
// then append one condition for each filled input. A refusal returns with the dialog still open
// and the statement untouched.
void TfrmLF_Mercadoria_Procura::btnFiltrarClick()
{
    const QString documento = edtNumero_Documento->text().trimmed(), serie = edtNF_Serie->text().trimmed(),
                  nota = edtNF_Numero->text().trimmed(), observacao = edtObservacao->text().trimmed();
    const qint64 natureza = dblkpID_Entrada_Saida->isEmptyValue() ? 0 : dblkpID_Entrada_Saida->keyValue().toInt();
    const bool pais = !RxDBLComboPG_Pais->isEmptyValue(), estado = !RxDBLComboPG_Estado->isEmptyValue();
    vx::DBDateEdit *const datas[] = {edtData_Entrada_ou_Saida_Inicial, edtData_Entrada_ou_Saida_Final, edtData_de_Emissao_Inicial,
                                     edtData_de_Emissao_Final};
    bool algumaData = false;
    for (vx::DBDateEdit *d : datas)
        algumaData = algumaData || !d->isEmpty();
    // The document type isn't counted as a criterion, since it starts on "Entrada" and would make
    // this test pass every time.
    if (!algumaData && documento.isEmpty() && serie.isEmpty() && nota.isEmpty() && natureza <= 0 && ID_Terceiro_Selecionado <= 0
        && observacao.isEmpty() && !pais && !estado) {
        vx::information(QStringLiteral("Deve ser definido pelo menos 1 critério para filtragem!"));
        return;
    }
    // Empty dates are skipped, as each end of a period is optional. The first date that fails gets
    // the focus, so the user sees which one to correct.
    for (vx::DBDateEdit *d : datas)
        if (!d->isEmpty() && !Ano_da_Data_Disponivel(d->date())) {
            vx::information(QStringLiteral("Ano da Contabilidade não disponível"));
            d->setFocus();
            return;
        }

    // Company and type are fixed conditions, and each later piece starts with blanks and "and", so
    // pieces can be left out in any combination. The type is the first letter of the item shown,
    // "S" for "Saída".
    QString s = QStringLiteral("Select A.*  From LF_Mercadoria A  Where A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                + QStringLiteral("    and A.Tipo_de_Documento = ") + vx::sqlText(cbTipo_de_Documento->currentText().left(1));
    // Either end may stand alone, giving an open period. The upper end uses sqlPeriodEnd instead
    // of sqlDate because the columns hold date and time: a limit at midnight would lose rows from
    // later on the last day.
    const auto periodo = [&](const char *coluna, vx::DBDateEdit *inicial, vx::DBDateEdit *final_) {
        if (!inicial->isEmpty())
            s += QStringLiteral("    and A.%1 >= %2").arg(QLatin1String(coluna), vx::sqlDate(inicial->date()));
        if (!final_->isEmpty())
            s += QStringLiteral("    and A.%1 <= %2").arg(QLatin1String(coluna), vx::sqlPeriodEnd(final_->date()));
    };
    periodo("Data_de_Entrada_ou_Saida", edtData_Entrada_ou_Saida_Inicial, edtData_Entrada_ou_Saida_Final);
    if (!documento.isEmpty())
        s += QStringLiteral("    and A.Numero_Documento = ") + vx::sqlNumber(documento.toLongLong());
    if (!serie.isEmpty())
        s += QStringLiteral("    and A.NF_Serie = ") + vx::sqlText(serie);
    if (!nota.isEmpty())
        s += QStringLiteral("    and A.NF_Numero = ") + vx::sqlNumber(nota.toLongLong());
    periodo("Data_de_Emissao", edtData_de_Emissao_Inicial, edtData_de_Emissao_Final);
    if (natureza > 0)
        s += QStringLiteral("    and A.ID_Entrada_Saida = ") + vx::sqlNumber(natureza);
    if (ID_Terceiro_Selecionado > 0)
        s += QStringLiteral("    and A.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro_Selecionado);
    if (!observacao.isEmpty())
        s += QStringLiteral("    and A.Observacao like ") + vx::padraoLike(observacao);
    if (pais)
        s += QStringLiteral("    and A.ID_Pais_LF = ") + vx::sqlNumber(RxDBLComboPG_Pais->keyValue().toInt());
    if (estado)
        s += QStringLiteral("    and A.Codigo_Estado_LF = ") + vx::sqlNumber(RxDBLComboPG_Estado->keyValue().toInt());
    s += QStringLiteral("  Order By A.ID_Empresa, A.Data_de_Entrada_ou_Saida, A.CFOP_NF, A.ID_Terceiro, A.Serie_Documento, A.Numero_Documento");
    // Set last, just before accept, which closes the dialog through done below.
    sSQL_de_Retorno = s;
    accept();
}

// Both accept and reject pass through here, so the results are published as properties however the
// dialog ends. They are set before the base call, so they are in place by the time QDialog reports
// that it has finished.
void TfrmLF_Mercadoria_Procura::done(int result)
{
    setProperty("ID_Terceiro_Selecionado", ID_Terceiro_Selecionado);
    setProperty("sSQL_de_Retorno", sSQL_de_Retorno);
    QDialog::done(result);
}
