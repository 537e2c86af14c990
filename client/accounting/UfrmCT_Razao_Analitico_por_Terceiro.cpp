/*
 * Lists the accounting entries that carry a third party, between two dates and optionally limited
 * to chosen customers or suppliers. The search window feeds an in-memory list shown in a read-only
 * grid; printing walks that list, strips the documents and passes them to the function that builds
 * the select. The dates, their years and the month's balances are checked before the select is
 * built. An empty list is valid and means no restriction, so nothing forces a choice before
 * printing.
 */
#include "client/accounting/UfrmCT_Razao_Analitico_por_Terceiro.h"

#include "client/accounting/Periodo_Contabil.h"
#include "client/accounting/Selecao_de_Contas.h"
#include "client/accounting/UrptCT_Razao_Analitico.h"
#include "client/accounting/UrptCT_Razao_Analitico_por_Terceiro.h"
#include "client/shell/Documentos.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QPushButton>

// Only the entries that name a third party.
QString Sentenca_Razao_por_Terceiro(const QString &Filtro_de_Empresas, const QDate &Inicial, const QDate &Final, const QStringList &CNPJ_CPF)
{
    // The inner join to PG_Terceiro is what drops entries without a third party. The chart of
    // accounts is joined with an outer join, so an entry whose account is not in that company's
    // chart still appears, with no description. Documento joins number and item, 1520 and 1 giving
    // "1520-1"; both are converted to text first because + would otherwise attempt arithmetic, and
    // a null in either gives an empty text.
    QString sql = QStringLiteral(
                      "Select A.ID_Empresa,  D.CNPJ_CPF,  E.Razao_Social_Empresa,  E.CNPJ_Empresa,  B.Descricao_Lote,  A.Documento_Serie,"
                      "  A.Documento_Numero,  A.Documento_Item,"
                      "  Case When A.Documento_Numero Is Null or A.Documento_Item Is Null Then ''"
                      " Else Convert(varchar, A.Documento_Numero) + '-' + Convert(varchar, A.Documento_Item) End As Documento,"
                      "  A.Identificador_Lancto,  A.Identificador_Lancto_Item,  A.ID_Conta_Contabil,  C.Descricao_Conta_Contabil,"
                      "  A.Data_do_Lancamento,  A.Historico_do_Lancamento,  IsNull(A.Valor_Debito, 0) As Valor_Debito,"
                      "  IsNull(A.Valor_Credito, 0) As Valor_Credito,  D.Razao_Social As Razao_Social_Terceiro,  A.ID_Terceiro"
                      "  From CT_Lancamento A"
                      "  Inner Join CT_Lote B On B.ID_Lote = A.ID_Lote"
                      "  Inner Join PG_Empresa E On E.ID_Empresa = A.ID_Empresa"
                      "  Inner Join PG_Terceiro D On D.ID_Terceiro = A.ID_Terceiro"
                      "  Left Outer Join CT_Plano_Conta C On C.ID_Empresa = A.ID_Empresa and C.ID_Conta_Contabil = A.ID_Conta_Contabil"
                      "  Where A.ID_Empresa In (%1)    and A.Data_do_Lancamento >= %2    and A.Data_do_Lancamento <= %3")
                      .arg(Filtro_de_Empresas, vx::sqlDate(Inicial), vx::sqlPeriodEnd(Final));
    // The clause is left out for an empty list, since "In ()" is not valid SQL. The values must be
    // in the stored form, because they are compared as text with no formatting on either side.
    if (!CNPJ_CPF.isEmpty())
        sql += QStringLiteral("    and D.CNPJ_CPF In (%1)").arg(Lista_Quotada(CNPJ_CPF));
    // Company, then document, then date keeps the entries of one third party together within a
    // company. Sorting goes by CNPJ_CPF and not by ID_Terceiro, so registers sharing a document
    // are listed as one run.
    sql += QStringLiteral("  Order By A.ID_Empresa, D.CNPJ_CPF, A.Data_do_Lancamento, A.Documento_Numero, A.ID_Lote");
    return sql;
}

TfrmCT_Razao_Analitico_por_Terceiro::TfrmCT_Razao_Analitico_por_Terceiro(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCT_Razao_Analitico_por_Terceiro"));
    setWindowTitle(QStringLiteral("Razão Analítico por Cliente/Fornecedor"));
    using FT = vx::FieldType;
    // The order of these fields is a contract with appendRecord in btnSelecionar_TerceirosClick,
    // which passes its values by position. A field added or moved here must be added or moved
    // there too.
    vx::declareFields(RxMDTerceiros_Selecionados, {{"ID_Terceiro", "ID_Terceiro", FT::Integer, 0},
                                                   {"Razao_Social", "Terceiro", FT::String, 60},
                                                   {"Tipo_de_Pessoa", "Tipo_de_Pessoa", FT::String, 1},
                                                   {"CNPJ_CPF", "CNPJ/CPF", FT::String, 20}});
    RxMDTerceiros_Selecionados.createDataSet();
    // Both fields stay in the rows but are hidden from the user.
    for (const char *oculto : {"ID_Terceiro", "Tipo_de_Pessoa"})
        RxMDTerceiros_Selecionados.fieldByName(QLatin1String(oculto))->setVisible(false);
    dsTerceiros_Selecionados.setDataSet(&RxMDTerceiros_Selecionados);

    vx::FormBuilder form(this);
    Montar_Datas_dos_Lancamentos(form, edtData_Inicial, edtData_Final);
    auto opcoes = form.row();
    cbTodas_as_Filiais = Caixa_de_Opcao(opcoes, QStringLiteral("cbTodas_as_Filiais"), QStringLiteral("&Todas as Filiais"));
    opcoes.stretch();
    auto selecao = form.row();
    btnSelecionar_Terceiros =
        selecao.button(QStringLiteral("btnSelecionar_Terceiros"), QStringLiteral("Selecionar &Terceiros"), [this] { btnSelecionar_TerceirosClick(); });
    selecao.stretch();
    dbgTerceiros_Selecionados =
        form.add(QStringLiteral("dbgTerceiros_Selecionados"), new vx::DBGrid(&dsTerceiros_Selecionados), QStringLiteral("Terceiros Selecionados"));
    dbgTerceiros_Selecionados->setReadOnly(true);
    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });
}

// Every representative's customers and suppliers, no CNPJ to confirm; the same one may be chosen twice.
void TfrmCT_Razao_Analitico_por_Terceiro::btnSelecionar_TerceirosClick()
{
    // The second callback writes these locals by reference. The id stays 0 if nothing was chosen,
    // and an absent property also reads as 0, so the test after the call covers both cases.
    qint64 terceiro = 0;
    QString razao;
    // The search belongs to the general registers; it is opened and read by name.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &janela) {
            // Properties are matched by text, so the compiler does not catch a misspelling:
            // setProperty would just create a new dynamic property and property would return an
            // invalid value.
            janela.setProperty("Todos_os_Terceiros_devem_ser_Filtrados_Independente_do_Representante", true);
            janela.setProperty("Obrigatorio_Filtro_Por_CNPJ", false);
        },
        [&](QWidget &janela) {
            terceiro = janela.property("ID_Terceiro_Selecionado").toLongLong();
            razao = janela.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    if (terceiro <= 0)
        return;
    // Values follow the declared field order: id, name, person type, document. The person type is
    // left empty. The document is stored formatted for display, which is why printing strips it
    // again.
    RxMDTerceiros_Selecionados.appendRecord({vx::Value(terceiro), vx::Value(razao.trimmed()), vx::Value(), vx::Value(Retornar_CNPJ_CPF_Formatado_Terceiro(terceiro))});
}

void TfrmCT_Razao_Analitico_por_Terceiro::btnImprimirClick()
{
    // 1. and 2.
    if (edtData_Inicial->isEmpty() || edtData_Final->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório Informar o Período dos Lancamentos"));
        return;
    }
    // Runs before the dates are read into locals, and after the empty test, so it gets two filled
    // editors.
    if (!Anos_das_Datas_Disponiveis(edtData_Inicial, edtData_Final))
        return;
    // 3. and 4.
    const QDate inicial = edtData_Inicial->date(), final_ = edtData_Final->date();
    const QString filtro = Filtro_de_Empresas(cbTodas_as_Filiais->isChecked());
    // The balances are checked for the month of the first date, in every company the filter
    // covers.
    if (!Saldos_do_Mes_nas_Empresas(filtro, inicial))
        return;
    // 5. Each chosen CNPJ/CPF as stored, a customer chosen twice listed twice.
    QStringList documentos;
    // Starts with first() because the cursor stands wherever the user or an earlier print left it.
    // A document listed twice does no harm: a repeated value in an In list does not repeat rows.
    for (RxMDTerceiros_Selecionados.first(); !RxMDTerceiros_Selecionados.eof(); RxMDTerceiros_Selecionados.next())
        documentos << Remover_Pontuacao(RxMDTerceiros_Selecionados.fieldByName(QStringLiteral("CNPJ_CPF"))->asString().trimmed());
    // 6.
    const QString sql = Sentenca_Razao_por_Terceiro(filtro, inicial, final_, documentos);
    // 7.
    TrptCT_Razao_Analitico_por_Terceiro relatorio(this);
    // The report receives its dates and period text before Abrir is called, and the preview opens
    // only if Razao_com_Linhas accepts the rows read.
    relatorio.Data_Lancamento_Inicial = inicial;
    relatorio.Data_Lancamento_Final = final_;
    relatorio.Periodo = Periodo_do_Razao(inicial, final_);
    relatorio.Abrir(sql);
    if (Razao_com_Linhas(relatorio.cdsCT_Lancamento))
        relatorio.Visualizar();
}

// Makes the window available by this name, in the same way the handler above opens the search
// window.
void registerWindows_UfrmCT_Razao_Analitico_por_Terceiro()
{
    vx::registerWindow<TfrmCT_Razao_Analitico_por_Terceiro>(QStringLiteral("TfrmCT_Razao_Analitico_por_Terceiro"));
}
