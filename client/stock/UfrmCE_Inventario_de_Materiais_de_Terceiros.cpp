/*
 * Lists, for one owner of lots and each raw-material code of its valid technical sheets, an
 * opening balance at a base date and the documents that changed it up to today, then prints the
 * list. btnProcessarClick collects the parameters in a Periodo, stops when
 * Verificar_Fichas_Tecnicas finds codes without a sheet, and has Montar_Inventario fill
 * RxMDInventario_de_Materiais, which the grid shows and Imprimir copies into the report. The
 * selects are joined from shared pieces of text that agree on their aliases, and Sentenca fills in
 * the placeholders. The opening balance is worked out backwards from the current one, which is why
 * the period has to end today.
 */
#include "client/stock/UfrmCE_Inventario_de_Materiais_de_Terceiros.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/stock/Inventario_Eletronico_Ajustes.h"
#include "client/stock/UrptCE_Inventario_de_Materiais_de_Terceiros.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>

// What every select of the processing shares, as the texts spliced into it.
struct TfrmCE_Inventario_de_Materiais_de_Terceiros::Periodo {
    QString Empresa;      // the current company
    QString Proprietario; // the chosen owner
    QString Inicio;       // the base date at 00:00:00
    QString Fim;          // today at 23:59:59
    QString Entradas;     // the entry operations (CFOP 901 and 924, "E")
    QString Saidas;       // the exit operations (CFOP 124, 125 and 903, "S")
    QString Filtro;       // the condition on the code held in P.Numero_Lote_Fornecedor
    QString Filtro_Ficha; // the same on the technical sheet's code
};

namespace {

QString Operacoes(std::initializer_list<const char *> cfops, const QString &tipo)
{
    // Looks up the id of each CFOP for the current company and joins them for an In list: ids 12
    // and 47 become "12, 47". At least one code must be passed, since an empty In list is not
    // valid SQL.
    QStringList ids;
    for (const char *cfop : cfops)
        ids << QString::number(Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(cfop), tipo, frmMain->Empresa_Atual));
    return ids.join(QStringLiteral(", "));
}

// The lot of a message: series and the number with zeros in front up to six digits.
QString Lote_Texto(const vx::ClientDataSet &cds)
{
    // Six is a minimum width: series "A" with number 123 gives "A000123", while 1234567 keeps all
    // its digits. The dataset must have selected both Serie_Lote and ID_Lote.
    return cds.fieldByName(QStringLiteral("Serie_Lote"))->asString().trimmed()
           + QStringLiteral("%1").arg(cds.fieldByName(QStringLiteral("ID_Lote"))->asInteger(), 6, 10, QLatin1Char('0'));
}

vx::Decimal Decimal_ou_Zero(const vx::ClientDataSet &cds, const char *campo)
{
    // A null field counts as zero, so one missing figure cannot spoil the sum it is part of.
    const vx::Field *f = cds.fieldByName(QString::fromLatin1(campo));
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}

// Pieces of the selects below, each a plain text (so that the select checks read them whole).
// The parameters: %1 company, %2 owner, %3 and %4 the period,
// %5 entry operations, %6 exit operations, %7 the code or the filter. L is the lot, P its
// first parent lot.
QString Lote_Pai()
{
    // Must follow text that already names the lot L. As an inner join it drops lots without a
    // first parent lot, which therefore add nothing to the balance.
    return QStringLiteral("Inner Join CE_Lote P On P.ID_Empresa = L.ID_Empresa and P.Serie_Lote = L.Primeiro_Lote_Pai_Serie_Lote "
                          "and P.ID_Lote = L.Primeiro_Lote_Pai_ID_Lote ");
}

// Receipt items I of status-2 receipts R of the owner's lots, entry operations, received in the period.
QString Itens_Recebidos()
{
    // Ends in an open Where, so a caller goes on with "and" and may use I, R, L and P. The opening
    // balance, the document list and the technical sheet check all use this text, and a condition
    // added here changes the three together.
    return QStringLiteral("From CO_Recebimento_Item I Inner Join CO_Recebimento R On R.ID_Recebimento = I.ID_Recebimento "
                          "Inner Join CE_Lote L On L.ID_Empresa = R.ID_Empresa and L.Serie_Lote = I.Controle_Lote_Serie_Lote "
                          "and L.ID_Lote = I.Controle_Lote_ID_Lote "
                          "Inner Join CE_Lote P On P.ID_Empresa = L.ID_Empresa and P.Serie_Lote = L.Primeiro_Lote_Pai_Serie_Lote "
                          "and P.ID_Lote = L.Primeiro_Lote_Pai_ID_Lote "
                          "Where R.ID_Empresa = %1 and R.ID_Status_Recebimento = 2 and L.Proprietario_Lote = %2 "
                          "and R.Data_Entrada_NF_Receb Between %3 and %4 and I.ID_Entrada_Saida In (%5) ");
}

// Invoice items I of invoices N of the owner's lots, exit operations, issued in the period
// (the status is the caller's).
QString Itens_Faturados()
{
    // Also ends in an open Where. A caller has to add the invoice status itself, because the
    // technical sheet check and the figures take different ones; without it, invoices of any
    // status would count.
    return QStringLiteral("From FA_Nota_Fiscal_Item I "
                          "Inner Join FA_Nota_Fiscal N On N.ID_Serie = I.ID_Serie and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal "
                          "Inner Join CE_Lote L On L.ID_Empresa = N.ID_Empresa and L.Serie_Lote = I.Serie_Lote_Item_Fat "
                          "and L.ID_Lote = I.ID_Lote_Item_Fat "
                          "Inner Join CE_Lote P On P.ID_Empresa = L.ID_Empresa and P.Serie_Lote = L.Primeiro_Lote_Pai_Serie_Lote "
                          "and P.ID_Lote = L.Primeiro_Lote_Pai_ID_Lote "
                          "Where N.ID_Empresa = %1 and L.Proprietario_Lote = %2 "
                          "and N.Data_Emissao_NF_Fat Between %3 and %4 and I.ID_Entrada_Saida In (%6) ");
}

// The parent's code has no valid technical sheet of the owner.
QString Sem_Ficha_Tecnica()
{
    // Refers to L and P, so it can only follow a text that joins both. The code is compared
    // without trailing blanks on either side. A parent lot whose code is null matches no sheet and
    // therefore counts as lacking one, unless a typed filter has already excluded it.
    return QStringLiteral("and Not Exists (Select 1 From VD_Ficha_Tec_Cliente_Produto F Where F.ID_Empresa = L.ID_Empresa "
                          "and F.ID_Terceiro = L.Proprietario_Lote and F.ID_Status_FT_ClienteProduto = 4 "
                          "and RTrim(F.Cod_Materia_Prima_Cliente) = RTrim(P.Numero_Lote_Fornecedor)) ");
}

// Approved (status 3) stock movement requests Q of the owner's lots, approved in the period.
QString Solicitacoes_Aprovadas()
{
    // Leaves the movement type open: the figures ask for 37 (exits) and 36 (entries) one at a
    // time, the document list for both at once. The date is that of the approval.
    return QStringLiteral("From CE_Solicitacao_Movto_Estoque Q "
                          "Inner Join CE_Lote L On L.ID_Empresa = Q.ID_Empresa and L.Serie_Lote = Q.Serie_Lote and L.ID_Lote = Q.ID_Lote "
                          "Inner Join CE_Lote P On P.ID_Empresa = L.ID_Empresa and P.Serie_Lote = L.Primeiro_Lote_Pai_Serie_Lote "
                          "and P.ID_Lote = L.Primeiro_Lote_Pai_ID_Lote "
                          "Where Q.ID_Empresa = %1 and Q.ID_Status_Solic_Movto_Estoque = 3 and Q.Data_Aprovacao Between %3 and %4 "
                          "and L.Proprietario_Lote = %2 ");
}

// Lot movements M of the owner's subgroup-9 lots whose document (type 1) is an item of an
// invoice FN of status 3, 6 or 10 with an exit operation, a payment condition and the owner
// as addressee; the invoice's series is compared as text, so a series that is no number does
// not stop the select. Ends inside the open Exists: the caller closes it.
QString Movimentos_Sucata()
{
    // The invoice is tested with Exists and not joined, so a movement that matches several items
    // of its invoice is still summed once. FI and FN are known only inside the Exists: a condition
    // on them must be added before the caller's closing parenthesis, and one parenthesis too few
    // breaks the whole select.
    return QStringLiteral("From CE_Movimento_Lote M "
                          "Inner Join CE_Lote L On L.ID_Empresa = M.ID_Empresa and L.Serie_Lote = M.Serie_Lote and L.ID_Lote = M.ID_Lote "
                          "Inner Join CE_Lote P On P.ID_Empresa = L.ID_Empresa and P.Serie_Lote = L.Primeiro_Lote_Pai_Serie_Lote "
                          "and P.ID_Lote = L.Primeiro_Lote_Pai_ID_Lote "
                          "Inner Join CE_Produto D On D.ID_Produto = L.ID_Produto "
                          "Inner Join CE_Tipo_Produto E On E.ID_Tipo_Produto = D.ID_Tipo_Produto "
                          "Inner Join CE_Tipo_Movimento T On T.ID_Tipo_Movimento = M.ID_Tipo_Movimento "
                          "Where M.ID_Empresa = %1 and M.ID_Tipo_Documento = 1 and E.ID_SubGrupo_Produto = 9 and L.Proprietario_Lote = %2 "
                          "and Exists (Select 1 From FA_Nota_Fiscal_Item FI "
                          "Inner Join FA_Nota_Fiscal FN On FN.ID_Serie = FI.ID_Serie and FN.ID_Nota_Fiscal = FI.ID_Nota_Fiscal "
                          "Where FN.ID_Empresa = M.ID_Empresa and Cast(FI.ID_Serie as varchar(5)) = M.Serie_Doc_Movto_Lote "
                          "and FI.ID_Nota_Fiscal = M.Num_Doc_Movto_Lote and FI.ID_Produto_Item_Fat = L.ID_Produto "
                          "and FN.ID_Status_Faturamento In (3, 6, 10) and FI.ID_Entrada_Saida In (%6) "
                          "and FN.ID_Condicao_Pagamento Is Not Null and FN.ID_Terceiro = L.Proprietario_Lote ");
}

// A scrap movement's quantity: out counts, in counts back.
QString Quantidade_Sucata()
{
    // Needs the aliases T and M of Movimentos_Sucata. An exit of 500 and a return of 80 add up to
    // 420 billed; a type that is neither 'S' nor 'E' adds 0.
    return QStringLiteral("Case When T.Entrada_ou_Saida = 'S' Then M.Qtde_Movto_Lote "
                          "When T.Entrada_ou_Saida = 'E' Then -M.Qtde_Movto_Lote Else 0 End");
}

// The first symbolic invoice of the status-2 receipt of the first parent lot P, 0 when none.
QString Simbolica_do_Lote_Pai()
{
    // Finds the receipt through supplier, invoice number, issue date and the parent lot's own
    // series and number. Min reduces several symbolic invoices to the lowest number, because a
    // subselect used as a column may return one value only. The 0 in place of null lets rows
    // without one be grouped together.
    return QStringLiteral("IsNull((Select Min(S.Nota_Fiscal_Numero) From CO_Recebimento_Item_NF_Simbolica S "
                          "Inner Join CO_Recebimento_Item RI On RI.ID_Recebimento = S.ID_Recebimento "
                          "and RI.ID_Recebimento_Item = S.ID_Recebimento_Item "
                          "Inner Join CO_Recebimento RP On RP.ID_Recebimento = RI.ID_Recebimento "
                          "Where RP.ID_Empresa = P.ID_Empresa and RP.ID_Status_Recebimento = 2 and RP.ID_Fornecedor = P.ID_Fornecedor "
                          "and RP.Nota_Fiscal_Receb = P.Nota_Fiscal_Recebimento and RP.Data_Emissao_NF_Receb = P.Data_Emissao_NF_Recebimento "
                          "and RI.Controle_Lote_Serie_Lote = P.Serie_Lote and RI.Controle_Lote_ID_Lote = P.ID_Lote), 0) ");
}

// The select with the period's texts in %1 to %6 and the last one in %7, each put in once:
// what is put in is never read again for placeholders (a code or pattern may hold "%1").
QString Sentenca(const QString &Modelo, const TfrmCE_Inventario_de_Materiais_de_Terceiros::Periodo &p, const QString &Setimo)
{
    // Replaces plain text, unlike QString::arg: a select that lacks some placeholder is fine, and
    // one that uses it several times gets the value at each place. Numbers must stay at a single
    // digit, since "%1" would also be found inside "%10".
    QString sql = Modelo;
    const QString valores[] = {p.Empresa, p.Proprietario, p.Inicio, p.Fim, p.Entradas, p.Saidas};
    for (int i = 0; i < 6; ++i)
        sql.replace(QLatin1Char('%') + QString::number(i + 1), valores[i]);
    // The seventh comes last because it can hold user text or a stored code. A code such as "AB%1"
    // goes in after the loop is over and so keeps its "%1".
    return sql.replace(QStringLiteral("%7"), Setimo);
}

} // namespace

TfrmCE_Inventario_de_Materiais_de_Terceiros::TfrmCE_Inventario_de_Materiais_de_Terceiros(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Inventario_de_Materiais_de_Terceiros"));
    setWindowTitle(QStringLiteral("Inventário de Materiais de Terceiros"));
    resize(900, 560);
    cdsCO_Recebimento_Item.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento_Item"));
    cdsFA_Nota_Fiscal_Item.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"));
    cdsInventario_Material.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspGER_Clientes_de_Programacao"));

    // The lines live only in memory. Sequencia records the order in which they were built, the one
    // order in which the running balance makes sense, and serves as index here and in the report.
    vx::declareFields(RxMDInventario_de_Materiais, {{"Sequencia", "Sequência", vx::FieldType::Integer},
                                                    {"Data_Movimento", "Data", vx::FieldType::Date},
                                                    {"Numero_Documento", "Documento", vx::FieldType::String, 20},
                                                    {"Numero_Lote_Fornecedor", "Lote Fornecedor", vx::FieldType::String, 30},
                                                    {"Descricao_Movimento", "Tipo", vx::FieldType::String, 20},
                                                    {"Qtde_Total_Recebida", "Recebida", vx::FieldType::BCD},
                                                    {"Qtde_Total_Faturada", "Faturada", vx::FieldType::BCD},
                                                    {"Saldo_Atual_Total", "Saldo Atual", vx::FieldType::BCD},
                                                    {"Nota_Fiscal_Simbolica_Numero", "NF Simbolica", vx::FieldType::Integer}});
    // Three decimals, as many as the grid's display format shows.
    for (const char *campo : {"Qtde_Total_Recebida", "Qtde_Total_Faturada", "Saldo_Atual_Total"})
        RxMDInventario_de_Materiais.fieldByName(QString::fromLatin1(campo))->setPrecision(18, 3);
    dsInventario_de_Materiais.setDataSet(&RxMDInventario_de_Materiais);
    // The grid is for viewing only: typing in it must not put a computed line into edit mode.
    dsInventario_de_Materiais.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto proprietario = form.row();
    edtProprietario_Lote = proprietario.field<QLineEdit>(QStringLiteral("Proprietário do Lote"), QStringLiteral("edtProprietario_Lote"));
    // Read-only, so the name shown cannot drift away from ID_Proprietario_do_Lote; the picker sets
    // the two together.
    edtProprietario_Lote->setReadOnly(true);
    btnBuscar_Proprietario_Lote = proprietario.button(QStringLiteral("btnBuscar_Proprietario_Lote"), QStringLiteral("..."),
                                                      [this] { btnBuscar_Proprietario_LoteClick(); });
    auto filtros = form.row();
    edtData_Base_Inicial = filtros.field(QStringLiteral("Data Base Inicial"), QStringLiteral("edtData_Base_Inicial"), new vx::DBDateEdit);
    edtMateria_Prima_Cliente = filtros.field<QLineEdit>(QStringLiteral("Matéria-Prima Cliente"), QStringLiteral("edtMateria_Prima_Cliente"));
    btnProcessar = filtros.button(QStringLiteral("btnProcessar"), QStringLiteral("&Processar/Imprimir"), [this] { btnProcessarClick(); });
    // Sequencia and the symbolic invoice number have no column here, but both are in the table and
    // go along when it is copied for the report.
    DBGrid1 = Inventario_Eletronico_Ajustes::Lista(form, QStringLiteral("DBGrid1"), dsInventario_de_Materiais,
                                                   QStringLiteral("Inventário de Materiais de Terceiros"),
                                                   {{"Data_Movimento", "Data", "dd/mm/yyyy"},
                                                    {"Numero_Documento", "Documento"},
                                                    {"Numero_Lote_Fornecedor", "Lote Fornecedor"},
                                                    {"Descricao_Movimento", "Tipo"},
                                                    {"Qtde_Total_Recebida", "Recebida", "###,##0.000"},
                                                    {"Qtde_Total_Faturada", "Faturada", "###,##0.000"},
                                                    {"Saldo_Atual_Total", "Saldo Atual", "###,##0.000"}});
}

TfrmCE_Inventario_de_Materiais_de_Terceiros::~TfrmCE_Inventario_de_Materiais_de_Terceiros()
{
    // The link is cut while source and table both still exist, so the order in which members and
    // child widgets are destroyed afterwards does not matter to it.
    dsInventario_de_Materiais.setDataSet(nullptr);
}

void TfrmCE_Inventario_de_Materiais_de_Terceiros::btnBuscar_Proprietario_LoteClick()
{
    // The first function prepares the search window, the second reads its result into these locals
    // by reference. Both locals are used right after open, which relies on the search being over
    // when open returns.
    int id = 0;
    QString razaoSocial;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &procura) {
            procura.setProperty("ID_Tipo_Terceiro_Padrao", 2);
            procura.setProperty("Obrigatorio_Filtro_Por_CNPJ", false);
        },
        [&](QWidget &procura) {
            id = procura.property("ID_Terceiro_Selecionado").toInt();
            razaoSocial = procura.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    // An id of 0 means nothing was chosen; the owner picked earlier then stays in force.
    if (id == 0)
        return;
    ID_Proprietario_do_Lote = id;
    edtProprietario_Lote->setText(razaoSocial);
}

void TfrmCE_Inventario_de_Materiais_de_Terceiros::btnProcessarClick()
{
    if (!vx::confirm(QStringLiteral("Confirma o processamento?")))
        return;
    if (ID_Proprietario_do_Lote == 0) {
        vx::information(QStringLiteral("Obrigatório informar o Proprietário do Lote"));
        return;
    }
    if (edtData_Base_Inicial->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a Data Base Inicial"));
        return;
    }
    // Taken once here for the period and the report heading; Montar_Inventario reads the field
    // again for the opening lines.
    const QDate base = edtData_Base_Inicial->date();
    const QString materiaPrima = edtMateria_Prima_Cliente->text().trimmed();

    Periodo p;
    p.Empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    p.Proprietario = vx::sqlNumber(ID_Proprietario_do_Lote);
    p.Inicio = vx::sqlDateTime(QDateTime(base, QTime(0, 0)));
    // The period runs to the end of today because the balance read from the database is the
    // current one: taking it back to the base date needs each later document, today's included.
    p.Fim = vx::sqlDateTime(QDateTime(vx::today(), QTime(23, 59, 59)));
    // These two lists decide which receipt and invoice items count at all. An item whose operation
    // is not among them appears neither in the figures nor in the document list.
    p.Entradas = Operacoes({"901", "924"}, QStringLiteral("E"));
    p.Saidas = Operacoes({"124", "125", "903"}, QStringLiteral("S"));
    // The typed text only ever enters the selects as the quoted pattern.
    p.Filtro = materiaPrima.isEmpty() ? QStringLiteral("1 = 1")
                                      : QStringLiteral("RTrim(P.Numero_Lote_Fornecedor) like ") + vx::padraoLike(materiaPrima);
    // Two filters are needed because the code is in the parent lot for the check and in the
    // technical sheet for the figures. With nothing typed, "1 = 1" keeps the "and %7" of the
    // selects valid and lets every code through.
    p.Filtro_Ficha = materiaPrima.isEmpty() ? QStringLiteral("1 = 1")
                                            : QStringLiteral("RTrim(Cod_Materia_Prima_Cliente) like ") + vx::padraoLike(materiaPrima);

    // Done before the wait message, since it shows warnings of its own, and before the table is
    // emptied, so a refused run leaves the lines of the previous one in the grid.
    if (!Verificar_Fichas_Tecnicas(p))
        return;

    Mostrar_Mensagem_Aguarde();
    try {
        // Closing and creating the table again drops the lines of an earlier run. The index is
        // then set on the new table, and the counter goes back to 0 so that the numbering starts
        // at 1.
        RxMDInventario_de_Materiais.close();
        RxMDInventario_de_Materiais.createDataSet();
        RxMDInventario_de_Materiais.setIndexFieldNames(QStringLiteral("Sequencia"));
        sequencia_ = 0;
        Montar_Inventario(p);
    } catch (...) {
        // The wait message must not outlast a failed select. The error goes on to the caller, and
        // nothing is printed from a half-built table.
        Esconder_Mensagem_Aguarde();
        throw;
    }
    Esconder_Mensagem_Aguarde();

    // Each code found gets at least its opening line, so an empty table means that no valid
    // technical sheet of the owner matched the filter, not that there were no movements.
    if (RxMDInventario_de_Materiais.isEmpty()) {
        vx::information(QStringLiteral("Não existem informações a serem impressas para os parâmetros informados"));
        return;
    }
    Imprimir(base, materiaPrima);
    // The dialog closes only after a printed run. The earlier returns leave it open so that the
    // parameters can be corrected.
    close();
}

// Receipt and invoice items of the owner's lots in the period whose raw-material code has no
// valid technical sheet: one message each. False when there was any.
bool TfrmCE_Inventario_de_Materiais_de_Terceiros::Verificar_Fichas_Tecnicas(const Periodo &p)
{
    // Montar_Inventario starts from the codes of valid technical sheets, so material whose code
    // has none would be missing from the list without notice. That is why such receipts and
    // invoices stop the processing here.
    cdsCO_Recebimento_Item.close();
    // The pieces leave the Where open for "and %7", which takes the filter on the lot's code, so
    // that only the codes asked for are checked.
    cdsCO_Recebimento_Item.setCommandText(Sentenca(
        (QStringLiteral("Select I.ID_Recebimento, P.Serie_Lote, P.ID_Lote, RTrim(P.Numero_Lote_Fornecedor) as Cod_Materia_Prima ")
         + Itens_Recebidos() + Sem_Ficha_Tecnica() + QStringLiteral("and %7 Order By I.ID_Recebimento, I.ID_Recebimento_Item")),
        p, p.Filtro));
    cdsCO_Recebimento_Item.open();
    bool ok = true;
    // One warning for each item: a lot received in two items gives two messages. A single row is
    // enough to make the result false.
    for (cdsCO_Recebimento_Item.first(); !cdsCO_Recebimento_Item.eof(); cdsCO_Recebimento_Item.next()) {
        ok = false;
        vx::warning(QStringLiteral("Impossível prosseguir, o Lote: ") + Lote_Texto(cdsCO_Recebimento_Item) + QStringLiteral(", recebido no AR ")
                    + cdsCO_Recebimento_Item.fieldByName(QStringLiteral("ID_Recebimento"))->asString()
                    + QStringLiteral(" não possue Ficha Técnica cadastrada. ") + QStringLiteral("Código de Matéria-Prima: ")
                    + cdsCO_Recebimento_Item.fieldByName(QStringLiteral("Cod_Materia_Prima"))->asString() + QStringLiteral(". Verifique!"));
    }
    cdsCO_Recebimento_Item.close();

    // Only invoices of status 3 here, where the figures take 3, 6 and 10.
    cdsFA_Nota_Fiscal_Item.close();
    // Runs even when the receipts already failed, so the user sees the problems of both kinds in
    // one go. The number shown is that of the first parent lot, not of the lot that was billed.
    cdsFA_Nota_Fiscal_Item.setCommandText(Sentenca(
        (QStringLiteral("Select N.ID_Nota_Fiscal, P.Serie_Lote, P.ID_Lote, RTrim(P.Numero_Lote_Fornecedor) as Cod_Materia_Prima ")
         + Itens_Faturados() + Sem_Ficha_Tecnica()
         + QStringLiteral("and N.ID_Status_Faturamento = 3 and %7 Order By I.ID_Serie, I.ID_Nota_Fiscal, I.ID_Nota_Fiscal_Item")),
        p, p.Filtro));
    cdsFA_Nota_Fiscal_Item.open();
    for (cdsFA_Nota_Fiscal_Item.first(); !cdsFA_Nota_Fiscal_Item.eof(); cdsFA_Nota_Fiscal_Item.next()) {
        ok = false;
        vx::warning(QStringLiteral("Impossível prosseguir, o Lote: ") + Lote_Texto(cdsFA_Nota_Fiscal_Item) + QStringLiteral(", cujo filho foi faturado na NF ")
                    + cdsFA_Nota_Fiscal_Item.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asString()
                    + QStringLiteral(", não possue Ficha Técnica cadastrada. ") + QStringLiteral("\rCódigo de Matéria-Prima: ")
                    + cdsFA_Nota_Fiscal_Item.fieldByName(QStringLiteral("Cod_Materia_Prima"))->asString() + QStringLiteral(". Verifique!"));
    }
    cdsFA_Nota_Fiscal_Item.close();
    return ok;
}

void TfrmCE_Inventario_de_Materiais_de_Terceiros::Montar_Inventario(const Periodo &p)
{
    // The codes of the owner's valid technical sheets with the figures that take the current
    // balance back to the base date (every figure over the lots whose first parent lot carries
    // the code as its supplier lot number; C.Cod_Materia_Prima_Cliente is the code).
    cdsInventario_Material.close();
    // Each figure is a subselect tied to the code in C, wrapped in IsNull because Sum over no rows
    // gives null. Separate subselects keep the figures from multiplying one another, as joining
    // receipts and invoices in one select would do. C takes each code once, without trailing
    // blanks, so a code that stands on several sheets gives one row. The %7 inside C is the filter
    // on the sheet's own column, which is why Filtro_Ficha is passed.
    cdsInventario_Material.setCommandText(Sentenca(
        (QStringLiteral("Select C.Cod_Materia_Prima_Cliente, IsNull((Select Sum(S.Saldo_Atual_Lote) From CE_Lote_Saldo S "
                        "Inner Join CE_Lote L On L.ID_Empresa = S.ID_Empresa and L.Serie_Lote = S.Serie_Lote and L.ID_Lote = S.ID_Lote ")
         + Lote_Pai()
         + QStringLiteral("Where S.ID_Empresa = %1 and S.Saldo_Atual_Lote > 0 and L.Proprietario_Lote = %2 "
                          "and RTrim(P.Numero_Lote_Fornecedor) = C.Cod_Materia_Prima_Cliente), 0) as Saldo_Atual_Total, "
                          "IsNull((Select Sum(Q.Quantidade_do_Movimento) ")
         + Solicitacoes_Aprovadas()
         + QStringLiteral("and Q.ID_Tipo_Movimento = 37 and RTrim(P.Numero_Lote_Fornecedor) = C.Cod_Materia_Prima_Cliente), 0) "
                          "as Movimentacao_Saida, IsNull((Select Sum(Q.Quantidade_do_Movimento) ")
         + Solicitacoes_Aprovadas()
         + QStringLiteral("and Q.ID_Tipo_Movimento = 36 and RTrim(P.Numero_Lote_Fornecedor) = C.Cod_Materia_Prima_Cliente), 0) "
                          "as Movimentacao_Entrada, IsNull((Select Sum(I.Quantidade_Recebida) ")
         + Itens_Recebidos()
         + QStringLiteral("and RTrim(P.Numero_Lote_Fornecedor) = C.Cod_Materia_Prima_Cliente), 0) as Quantidade_Total_Recebida, "
                          "IsNull((Select Sum(I.Quantidade_Item_Fat) ")
         + Itens_Faturados()
         + QStringLiteral("and N.ID_Status_Faturamento In (3, 6, 10) and RTrim(P.Numero_Lote_Fornecedor) = C.Cod_Materia_Prima_Cliente), 0) "
                          "as Qtde_Total_Faturada, IsNull((Select Sum(")
         + Quantidade_Sucata() + QStringLiteral(") ") + Movimentos_Sucata()
         + QStringLiteral("and RTrim(P.Numero_Lote_Fornecedor) = C.Cod_Materia_Prima_Cliente and FN.Data_Emissao_NF_Fat Between %3 and %4)), 0) "
                          "as Qtde_Total_Faturada_Sucata "
                          "From (Select Distinct RTrim(Cod_Materia_Prima_Cliente) as Cod_Materia_Prima_Cliente "
                          "From VD_Ficha_Tec_Cliente_Produto Where ID_Empresa = %1 and ID_Terceiro = %2 and ID_Status_FT_ClienteProduto = 4 "
                          "and Cod_Materia_Prima_Cliente Is Not Null and %7) C "
                          "Order By C.Cod_Materia_Prima_Cliente")),
        p, p.Filtro_Ficha));
    cdsInventario_Material.open();

    const QDate base = edtData_Base_Inicial->date();
    // A second dataset, because the list of codes must stay open and keep its place while the
    // documents of each code are read.
    vx::ClientDataSet documentos{QStringLiteral("cdsDocumentos")};
    documentos.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspGER_Clientes_de_Programacao"));
    for (cdsInventario_Material.first(); !cdsInventario_Material.eof(); cdsInventario_Material.next()) {
        const QString codigo = cdsInventario_Material.fieldByName(QStringLiteral("Cod_Materia_Prima_Cliente"))->asString().trimmed();
        // Undoes the period: what went out is added back and what came in is taken off. A current
        // balance of 1000 with 50 adjusted out, 300 billed, 20 of scrap billed, 400 received and
        // 10 adjusted in gives 1000 + 50 + 300 + 20 - 400 - 10 = 960 at the base date.
        vx::Decimal saldo = Decimal_ou_Zero(cdsInventario_Material, "Saldo_Atual_Total")
                            + Decimal_ou_Zero(cdsInventario_Material, "Movimentacao_Saida")
                            + Decimal_ou_Zero(cdsInventario_Material, "Qtde_Total_Faturada")
                            + Decimal_ou_Zero(cdsInventario_Material, "Qtde_Total_Faturada_Sucata")
                            - Decimal_ou_Zero(cdsInventario_Material, "Quantidade_Total_Recebida")
                            - Decimal_ou_Zero(cdsInventario_Material, "Movimentacao_Entrada");
        // The opening line carries the base date, no document and zero in both quantity columns;
        // only the balance is filled. It has to come before the documents of its code, as the
        // table is ordered by insertion.
        Incluir_Linha(base, QString(), codigo, QStringLiteral("Saldo Inicial"), vx::Decimal(), vx::Decimal(), saldo, 0);

        // The code's documents of the period: receipts, invoices, adjustment requests and
        // scrap invoices, one line per day, document and symbolic invoice (%7 is the code).
        documentos.close();
        // Convert with style 112 gives the day as yyyymmdd text, which cuts off the time for
        // grouping and still sorts by date. Receipts take the symbolic invoice of their own item,
        // while invoices and scrap look it up through the parent lot. Adjustment requests are not
        // grouped and have 0 there. The balance is carried forward row by row, so the final order
        // by day, type and document also decides which intermediate balances are shown.
        documentos.setCommandText(Sentenca(
            (QStringLiteral("Select Dia_Movimento, Tipo, Numero_Documento, Nota_Fiscal_Simbolica_Numero, Quantidade From ("
                            "Select X.Dia_Movimento, 'Entrada' as Tipo, X.Numero_Documento, X.Nota_Fiscal_Simbolica_Numero, "
                            "Sum(X.Quantidade) as Quantidade From ("
                            "Select Convert(varchar(8), R.Data_Entrada_NF_Receb, 112) as Dia_Movimento, R.Nota_Fiscal_Receb as Numero_Documento, "
                            "IsNull((Select Min(S.Nota_Fiscal_Numero) From CO_Recebimento_Item_NF_Simbolica S "
                            "Where S.ID_Recebimento = I.ID_Recebimento and S.ID_Recebimento_Item = I.ID_Recebimento_Item), 0) "
                            "as Nota_Fiscal_Simbolica_Numero, I.Quantidade_Recebida as Quantidade ")
             + Itens_Recebidos()
             + QStringLiteral("and RTrim(P.Numero_Lote_Fornecedor) = %7) X "
                              "Group By X.Dia_Movimento, X.Numero_Documento, X.Nota_Fiscal_Simbolica_Numero "
                              "Union "
                              "Select X.Dia_Movimento, 'Saída' as Tipo, X.Numero_Documento, X.Nota_Fiscal_Simbolica_Numero, "
                              "Sum(X.Quantidade) as Quantidade From ("
                              "Select Convert(varchar(8), N.Data_Emissao_NF_Fat, 112) as Dia_Movimento, N.ID_Nota_Fiscal as Numero_Documento, ")
             + Simbolica_do_Lote_Pai() + QStringLiteral("as Nota_Fiscal_Simbolica_Numero, I.Quantidade_Item_Fat as Quantidade ") + Itens_Faturados()
             + QStringLiteral("and N.ID_Status_Faturamento In (3, 6, 10) and RTrim(P.Numero_Lote_Fornecedor) = %7) X "
                              "Group By X.Dia_Movimento, X.Numero_Documento, X.Nota_Fiscal_Simbolica_Numero "
                              "Union "
                              "Select Convert(varchar(8), Q.Data_Aprovacao, 112) as Dia_Movimento, "
                              "Case When Q.ID_Tipo_Movimento = 36 Then 'Ajuste Entrada' Else 'Ajuste Saída' End as Tipo, "
                              "Q.ID_Solicitacao_Movto_Estoque as Numero_Documento, 0 as Nota_Fiscal_Simbolica_Numero, "
                              "Q.Quantidade_do_Movimento as Quantidade ")
             + Solicitacoes_Aprovadas()
             + QStringLiteral("and Q.ID_Tipo_Movimento In (36, 37) and RTrim(P.Numero_Lote_Fornecedor) = %7 "
                              "Union "
                              "Select X.Dia_Movimento, 'Saída' as Tipo, X.Numero_Documento, X.Nota_Fiscal_Simbolica_Numero, "
                              "Sum(X.Quantidade) as Quantidade From ("
                              "Select Convert(varchar(8), M.Data_Movto_Lote, 112) as Dia_Movimento, M.Num_Doc_Movto_Lote as Numero_Documento, ")
             + Simbolica_do_Lote_Pai() + QStringLiteral("as Nota_Fiscal_Simbolica_Numero, ") + Quantidade_Sucata()
             + QStringLiteral(" as Quantidade ") + Movimentos_Sucata()
             + QStringLiteral("and RTrim(P.Numero_Lote_Fornecedor) = %7 and M.Data_Movto_Lote Between %3 and %4)) X "
                              "Group By X.Dia_Movimento, X.Numero_Documento, X.Nota_Fiscal_Simbolica_Numero"
                              ") D Order By Dia_Movimento, Tipo, Numero_Documento")),
            p, vx::sqlText(codigo)));
        documentos.open();
        for (documentos.first(); !documentos.eof(); documentos.next()) {
            const QString tipo = documentos.fieldByName(QStringLiteral("Tipo"))->asString().trimmed();
            const vx::Decimal quantidade = Decimal_ou_Zero(documentos, "Quantidade");
            // Only the two entry texts are compared; the select's other two, 'Saída' and 'Ajuste
            // Saída', fall to the exit side. A new type of entry would have to be added here, or
            // it would be subtracted.
            const bool entra = tipo == QLatin1String("Entrada") || tipo == QLatin1String("Ajuste Entrada");
            // From 960, an entry of 400 gives 1360 and an exit of 300 then gives 1060. Scrap whose
            // returns exceed its exits arrives as a negative exit: -80 raises the balance by 80
            // and appears as -80 in the billed column.
            saldo = entra ? saldo + quantidade : saldo - quantidade;
            // The day comes back as text and is parsed in the same yyyymmdd form the select
            // produced; the two must change together. The quantity goes into one column and zero
            // into the other.
            Incluir_Linha(QDate::fromString(documentos.fieldByName(QStringLiteral("Dia_Movimento"))->asString(), QStringLiteral("yyyyMMdd")),
                          documentos.fieldByName(QStringLiteral("Numero_Documento"))->asString(), codigo, tipo,
                          entra ? quantidade : vx::Decimal(), entra ? vx::Decimal() : quantidade, saldo,
                          documentos.fieldByName(QStringLiteral("Nota_Fiscal_Simbolica_Numero"))->asInteger());
        }
        documentos.close();
        // The grid shows the lines built so far.
        QCoreApplication::processEvents();
    }
    cdsInventario_Material.close();
    // Puts the grid back on the first line, since appending has left the table on the last one.
    RxMDInventario_de_Materiais.first();
}

void TfrmCE_Inventario_de_Materiais_de_Terceiros::Incluir_Linha(const QDate &Data, const QString &Documento, const QString &Codigo,
                                                                const QString &Movimento, const vx::Decimal &Recebida,
                                                                const vx::Decimal &Faturada, const vx::Decimal &Saldo, qint64 NF_Simbolica)
{
    vx::ClientDataSet &t = RxMDInventario_de_Materiais;
    t.append();
    // Incremented before use, so the first line after a reset is 1. The numbering runs on across
    // the codes, which keeps the lines of one code together in the index.
    t.fieldByName(QStringLiteral("Sequencia"))->setAsInteger(++sequencia_);
    t.fieldByName(QStringLiteral("Data_Movimento"))->setAsDate(Data);
    t.fieldByName(QStringLiteral("Numero_Documento"))->setAsString(Documento);
    t.fieldByName(QStringLiteral("Numero_Lote_Fornecedor"))->setAsString(Codigo);
    t.fieldByName(QStringLiteral("Descricao_Movimento"))->setAsString(Movimento);
    t.fieldByName(QStringLiteral("Qtde_Total_Recebida"))->setAsDecimal(Recebida);
    t.fieldByName(QStringLiteral("Qtde_Total_Faturada"))->setAsDecimal(Faturada);
    t.fieldByName(QStringLiteral("Saldo_Atual_Total"))->setAsDecimal(Saldo);
    // 0 stands for a line without a symbolic invoice, as the selects also deliver it.
    t.fieldByName(QStringLiteral("Nota_Fiscal_Simbolica_Numero"))->setAsInteger(NF_Simbolica);
    t.post();
}

void TfrmCE_Inventario_de_Materiais_de_Terceiros::Imprimir(const QDate &Data_Base, const QString &Materia_Prima)
{
    TrptCE_Inventario_de_Materiais_de_Terceiros relatorio(this);
    relatorio.Data_Base_Relatorio = Data_Base;
    // The heading takes the name from the owner's id, not from the text in the form's field.
    relatorio.Proprietario_Lote = Retornar_Razao_Social_Terceiro(ID_Proprietario_do_Lote);
    relatorio.Materia_Prima_Cliente = Materia_Prima;
    // The report works on its own copy of the lines, so moving through it does not move the grid.
    // The index is set on the copy as well, to keep each balance below the one it follows from.
    relatorio.RxMDInventario_de_Materiais_Relatorio.copyDataFrom(RxMDInventario_de_Materiais);
    relatorio.RxMDInventario_de_Materiais_Relatorio.setIndexFieldNames(QStringLiteral("Sequencia"));
    // The report object is local and ends with this method, so it must not be needed once
    // Visualizar has returned.
    relatorio.Visualizar();
}

void registerWindows_UfrmCE_Inventario_de_Materiais_de_Terceiros()
{
    // Registered under the text by which the window is opened; changing that text breaks the
    // callers that use it, even if the class stays the same.
    vx::registerWindow<TfrmCE_Inventario_de_Materiais_de_Terceiros>(QStringLiteral("TfrmCE_Inventario_de_Materiais_de_Terceiros"));
}
