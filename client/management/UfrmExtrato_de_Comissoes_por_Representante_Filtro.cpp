/*
 * Lists commissioned invoice items for a period in a grid, shows three totals below it and prints
 * the listing as a report. btnFiltrarClick is the main path: Acesso_e_Datas checks access and
 * dates, Filtro_Atual gathers the screen into a Filtro, Sentenca_Extrato turns that into SQL, and
 * calculo_ supplies the calculated fields of the opened dataset. The totals come from a second
 * query, Sentenca_Totais, which adds up whole invoices while the grid shows items. Printing takes
 * its rows from the dataset already open, so a listing has to be run first.
 */
#include "client/management/UfrmExtrato_de_Comissoes_por_Representante_Filtro.h"

#include "client/management/UrptExtrato_de_Comissoes_por_Representante.h"

#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <vector>

using namespace Comissoes_Representante;
namespace C = vx::domain::Comportamento;

namespace {

// Stands in the three total labels until totals are calculated: at the start, at each new listing,
// and for as long as no representative is chosen.
const QString kZeros_Extrato = QStringLiteral("00.00");

QToolButton *reticenciasExtrato(vx::FormBuilder &linha, const QString &nome, const QString &dica)
{
    auto *b = linha.add<QToolButton>(nome, nullptr, dica);
    b->setText(QStringLiteral("..."));
    b->setToolTip(dica);
    return b;
}

// campo must name a column returned by Sentenca_Extrato or a field added by Declarar_Campos.
// titulo holds accented text and is read as UTF-8, while the other two are plain ASCII.
struct Coluna_Extrato {
    const char *campo;
    const char *titulo;
    const char *formato;
};
// The grid's columns in order; the hidden fields are left out.
const Coluna_Extrato kColunas_Extrato[] = {
    {"ID_Empresa", "Empresa", ""},
    {"Data_Emissao_NF_Fat", "Movto", "dd/mm/yyyy"},
    {"Razao_Cliente", "Cliente", ""},
    {"Nome_do_Representante", "Representante", ""},
    {"Historico", "Histórico", ""},
    {"Descricao_Resu_Tipo_Produto", "Tipo Produto", ""},
    {"Peso_Total_Liquido_NF_Fat", "Peso", "0.000"},
    {"Valor_Item_Fat", "Vlr. Mercadoria", "#,###,##0.00"},
    {"ICMS_Valor_Total_Fat", "Vlr. ICMS", "#,###,##0.00"},
    {"Valor_Liquido", "Valor Líquido", "#,###,##0.00"},
    {"Valor_Bruto", "Valor Bruto", "#,###,##0.00"},
    {"PV_Item", "PV/Item", ""},
    {"Percentual_Comissao_Venda", "% Comissão", "0.00"},
    {"Valor_Comissao_Comprador", "Vlr Com. Comprador", "0.00"},
    {"Valor_Comissao_Venda", "Vlr Com. Venda", "0.00"},
    {"Custo_Liquido", "Custo Líquido", "#,###,##0.00"},
};

} // namespace

TfrmExtrato_de_Comissoes_por_Representante_Filtro::TfrmExtrato_de_Comissoes_por_Representante_Filtro(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmExtrato_de_Comissoes_por_Representante_Filtro"));
    setWindowTitle(QStringLiteral("Relação de Extratos de Comissões por Representante"));

    cdsExtrato_Empresa_Atual.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspExtrato_de_Comissoes"));
    // The two commission values are not in the select, so they are declared here, before the first
    // open, and are filled through onCalcFields.
    Declarar_Campos(cdsExtrato_Empresa_Atual);
    // The calculator is a member and keeps its state from row to row, which is why btnFiltrarClick
    // clears it before opening a new listing.
    cdsExtrato_Empresa_Atual.onCalcFields = [this](vx::ClientDataSet &ds) { calculo_.Calcular(ds); };
    dsExtrato_.setDataSet(&cdsExtrato_Empresa_Atual);

    vx::FormBuilder form(this);
    auto extrato = form.group(QStringLiteral("gbExtrato"), QStringLiteral("Extrato de Comissões por Representante"));
    auto linha = extrato.row();
    auto periodo = linha.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período do Extrato")).row();
    dteInicial = periodo.add(QStringLiteral("dteInicial"), new vx::DBDateEdit, QStringLiteral("Data Inicial"));
    periodo.label(QStringLiteral("lblAte"), QStringLiteral("até"));
    dteFinal = periodo.add(QStringLiteral("dteFinal"), new vx::DBDateEdit, QStringLiteral("Data Final"));
    auto escolhas = linha.row();
    edtRepresentante = escolhas.field<QLineEdit>(QStringLiteral("Representante"), QStringLiteral("edtRepresentante"));
    edtRepresentante->setReadOnly(true);
    btn_Procurar_Representante = reticenciasExtrato(escolhas, QStringLiteral("btn_Procurar_Representante"), QStringLiteral("Procurar Representante"));
    // Disabled unless the end of this constructor finds that the user may choose a representative.
    btn_Procurar_Representante->setEnabled(false);
    vx::onClick(btn_Procurar_Representante, [this] { btn_Procurar_RepresentanteClick(); });
    edtTerceiro = escolhas.field<QLineEdit>(QStringLiteral("Cliente"), QStringLiteral("edtTerceiro"));
    edtTerceiro->setReadOnly(true);
    btnProcurar_Terceiro = reticenciasExtrato(escolhas, QStringLiteral("btnProcurar_Terceiro"), QStringLiteral("Procurar Cliente"));
    vx::onClick(btnProcurar_Terceiro, [this] { btnProcurar_TerceiroClick(); });
    btnFiltrar = linha.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    linha.stretch();

    std::vector<vx::DBGridColumn> colunas;
    const bool venda = frmMain->Verificar_Comportamento_Entidade(C::Alterar_Comissao_Item_PV, false);
    for (const Coluna_Extrato &c : kColunas_Extrato) {
        vx::DBGridColumn coluna;
        coluna.fieldName = QString::fromLatin1(c.campo);
        coluna.title = QString::fromUtf8(c.titulo);
        coluna.displayFormat = QString::fromLatin1(c.formato);
        // The sales rate and value only for those who may see the sales commission.
        if (coluna.fieldName == QLatin1String("Percentual_Comissao_Venda") || coluna.fieldName == QLatin1String("Valor_Comissao_Venda"))
            coluna.visible = venda;
        colunas.push_back(coluna);
    }
    dbgExtrato_Empresa_Atual = form.add(QStringLiteral("dbgExtrato_Empresa_Atual"), new vx::DBGrid(&dsExtrato_), QStringLiteral("Extrato"));
    dbgExtrato_Empresa_Atual->setColumns(std::move(colunas));
    dbgExtrato_Empresa_Atual->setReadOnly(true);

    auto totais = form.row();
    totais.label(QStringLiteral("lblTitulo_Peso"), QStringLiteral("Peso Total:"));
    lblPeso_EmpresaAtual = totais.label(QStringLiteral("lblPeso_EmpresaAtual"), kZeros_Extrato);
    totais.label(QStringLiteral("lblTitulo_Valor_Bruto"), QStringLiteral("Valor Total Bruto:"));
    lblValor_Total_Bruto_Empresa_Atual = totais.label(QStringLiteral("lblValor_Total_Bruto_Empresa_Atual"), kZeros_Extrato);
    totais.label(QStringLiteral("lblTitulo_Valor_Liquido"), QStringLiteral("Valor Total Liquido:"));
    lblValorLiquido_EmpresaAtual = totais.label(QStringLiteral("lblValorLiquido_EmpresaAtual"), kZeros_Extrato);
    totais.stretch();
    btnImprimir = totais.button(QStringLiteral("btnImprimir"), QStringLiteral(" &Imprimir Relação de Extratos"), [this] { btnImprimirClick(); });

    // A representative user sees his own statement and cannot change it; tied
    // representatives or behaviour 12 let the user choose.
    if (frmMain->ID_Representante_Atual >= 1) {
        // The id is set first because Carregar_Representante_Atual reads it to find the name. The
        // name matters as much as the id, since Filtro_Atual ignores the id while the edit is
        // blank.
        ID_Representante = frmMain->ID_Representante_Atual;
        Carregar_Representante_Atual();
    } else if (!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()
               || frmMain->Verificar_Comportamento_Entidade(C::Todos_os_Representantes, false)) {
        // A user who meets none of these conditions keeps a disabled button and a blank edit, and
        // Acesso_e_Datas then refuses the listing.
        btn_Procurar_Representante->setEnabled(true);
    }
    resize(1100, 600);
}

TfrmExtrato_de_Comissoes_por_Representante_Filtro::~TfrmExtrato_de_Comissoes_por_Representante_Filtro() = default;

// The grid refers to both fields by these names, so a change here has to be made in
// kColunas_Extrato as well.
void TfrmExtrato_de_Comissoes_por_Representante_Filtro::Declarar_Campos(vx::ClientDataSet &ds)
{
    ds.addCalculatedField(QStringLiteral("Valor_Comissao_Comprador"), vx::FieldType::BCD, 18)->setDisplayFormat(QStringLiteral("0.00"));
    ds.addCalculatedField(QStringLiteral("Valor_Comissao_Venda"), vx::FieldType::BCD, 18)->setDisplayFormat(QStringLiteral("0.00"));
}

// The lookup uses the current company together with the id. An empty reply leaves the edit blank,
// which the rest of the window takes as no representative chosen.
void TfrmExtrato_de_Comissoes_por_Representante_Filtro::Carregar_Representante_Atual()
{
    edtRepresentante->setText(
        Select_Generico_Valor_Geral(QStringLiteral("Select Nome_Razao_Representante From PG_Representante Where ID_Representante = %1"
                                                   " and ID_Empresa = %2")
                                        .arg(vx::sqlNumber(ID_Representante), vx::sqlNumber(frmMain->Empresa_Atual)))
            .trimmed());
}

void TfrmExtrato_de_Comissoes_por_Representante_Filtro::btn_Procurar_RepresentanteClick()
{
    // The customer is dropped before the search opens, because customers are looked up for the
    // representative on screen and the old one may not suit the new choice. It stays dropped even
    // when the search ends without a choice.
    ID_Terceiro_Selecionado = 0;
    edtTerceiro->clear();
    int escolhido = 0;
    QString nome;
    // The empty argument is the set-up step, which btnProcurar_TerceiroClick does use. The last
    // one reads the choice from the window's properties; a property that was not set converts to 0
    // and so counts as no choice.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Representante"), this, {}, [&](QWidget &j) {
        escolhido = j.property("Representante_Selecionado").toInt();
        nome = j.property("Descricao_Representante_Selecionado").toString();
    });
    // Id and name are set together: a search that brings no positive id clears the representative
    // instead of keeping the previous one.
    ID_Representante = escolhido > 0 ? escolhido : 0;
    edtRepresentante->setText(ID_Representante > 0 ? nome : QString());
}

void TfrmExtrato_de_Comissoes_por_Representante_Filtro::btnProcurar_TerceiroClick()
{
    // The customer search is given this representative as its suggestion, so one must be on screen
    // first. As a result, a listing over all tied representatives cannot be narrowed to one
    // customer.
    if (edtRepresentante->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("É obrigatória a seleção do Representante antes da seleção do Cliente!"));
        return;
    }
    int escolhido = 0;
    QString nome;
    const int representante = ID_Representante;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [representante](QWidget &j) {
            j.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{1});
            j.setProperty("ID_Representante_Sugerido", representante);
        },
        [&](QWidget &j) {
            escolhido = j.property("ID_Terceiro_Selecionado").toInt();
            nome = j.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    // As with the representative, ending the search without a choice removes the customer, and the
    // listing then covers all customers again.
    ID_Terceiro_Selecionado = escolhido > 0 ? escolhido : 0;
    edtTerceiro->setText(ID_Terceiro_Selecionado > 0 ? nome : QString());
}

// Shared by listing and printing. Access is refused only when three things are missing together:
// the behaviour that opens all representatives, a name in the edit, and a list of tied
// representatives.
bool TfrmExtrato_de_Comissoes_por_Representante_Filtro::Acesso_e_Datas()
{
    if (!frmMain->Verificar_Comportamento_Entidade(C::Todos_os_Representantes, false) && edtRepresentante->text().trimmed().isEmpty()
        && frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Usuário não possui acesso para acessar este recurso no sistema!"));
        dteInicial->setFocus();
        return false;
    }
    // One date is enough; the period is then open at the other end.
    if (dteInicial->isEmpty() && dteFinal->isEmpty()) {
        vx::information(QStringLiteral("Por Favor informar uma Data !!!"));
        dteInicial->setFocus();
        return false;
    }
    return true;
}

// Copies the screen into plain values, so that the SQL builders do not touch the widgets. A null
// QDate marks an open end of the period, and 0 means that no representative or customer was
// chosen.
TfrmExtrato_de_Comissoes_por_Representante_Filtro::Filtro
TfrmExtrato_de_Comissoes_por_Representante_Filtro::Filtro_Atual(const QString &Empresas) const
{
    Filtro f;
    f.Empresas = Empresas;
    f.Inicial = dteInicial->isEmpty() ? QDate() : dteInicial->date();
    f.Final = dteFinal->isEmpty() ? QDate() : dteFinal->date();
    // The visible name decides, not the stored id, so the query cannot use a representative the
    // user does not see. The customer below follows the same rule.
    f.Representante = edtRepresentante->text().trimmed().isEmpty() ? 0 : ID_Representante;
    f.Vinculados = frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual;
    f.Terceiro = edtTerceiro->text().trimmed().isEmpty() ? 0 : ID_Terceiro_Selecionado;
    return f;
}

void TfrmExtrato_de_Comissoes_por_Representante_Filtro::btnFiltrarClick()
{
    // Reset before the checks, so that the totals of an earlier listing do not stay on screen when
    // this one is refused or has no totals.
    lblPeso_EmpresaAtual->setText(kZeros_Extrato);
    lblValor_Total_Bruto_Empresa_Atual->setText(kZeros_Extrato);
    lblValorLiquido_EmpresaAtual->setText(kZeros_Extrato);
    if (!Acesso_e_Datas())
        return;
    {
        // The wait message covers building and opening the listing; it ends with the block, before
        // the totals are queried.
        Mensagem_Aguarde aguarde;
        Montar_SQL_Extrato(vx::sqlNumber(frmMain->Empresa_Atual));
        // The rest-day factors are read again for each listing.
        calculo_.Limpar();
        cdsExtrato_Empresa_Atual.close();
        cdsExtrato_Empresa_Atual.setCommandText(sSQL);
        cdsExtrato_Empresa_Atual.open();
    }
    // Sentenca_Totais always compares with one representative id. With none chosen that id would
    // be 0, so the query is skipped and the labels keep their zeros.
    if (!edtRepresentante->text().trimmed().isEmpty())
        Calcular_Totais_Empresa_Atual(frmMain->Empresa_Atual);
}

void TfrmExtrato_de_Comissoes_por_Representante_Filtro::Montar_SQL_Extrato(const QString &Empresas)
{
    sSQL = Sentenca_Extrato(Filtro_Atual(Empresas));
}

namespace {

// The condition on the invoice's representative: the chosen one, else the tied ones (a list
// that is not made of whole numbers lists nothing), else none.
QString condicaoRepresentante(const TfrmExtrato_de_Comissoes_por_Representante_Filtro::Filtro &f, const QString &coluna)
{
    if (f.Representante > 0)
        return QStringLiteral(" and %1 = %2").arg(coluna, vx::sqlNumber(f.Representante));
    // No condition at all means every representative. Acesso_e_Datas lets this case through only
    // for users with the behaviour that opens them all.
    if (f.Vinculados.trimmed().isEmpty())
        return {};
    const std::optional<QString> lista = vx::sqlNumberList(f.Vinculados);
    // A list that cannot be read must narrow the result to nothing; leaving the condition out
    // would show every representative. The test 1 = 0 does that and keeps the SQL valid.
    return lista && !lista->isEmpty() ? QStringLiteral(" and %1 In (%2)").arg(coluna, *lista) : QStringLiteral(" and 1 = 0");
}

// Declared ahead because condicoesExtrato calls it before its definition.
QString listaEmpresas(const QString &empresas);

// The listed invoices: the companies, a payment condition and status 2 or 3, the period, the
// representatives and the customer.
QString condicoesExtrato(const TfrmExtrato_de_Comissoes_por_Representante_Filtro::Filtro &f)
{
    // The first condition has no leading "and"; the ones after it bring their own. The alias A is
    // the one Sentenca_Extrato gives to FA_Nota_Fiscal, so the two have to change together.
    QString sql = QStringLiteral("A.ID_Empresa In (%1)").arg(listaEmpresas(f.Empresas));
    sql += Condicao_Notas_Comissionadas(QStringLiteral("A"));
    sql += Condicao_Periodo(QStringLiteral("A.Data_Emissao_NF_Fat"), f.Inicial, f.Final);
    sql += condicaoRepresentante(f, QStringLiteral("A.ID_Representante"));
    if (f.Terceiro > 0)
        sql += QStringLiteral(" and A.ID_Terceiro = ") + vx::sqlNumber(f.Terceiro);
    return sql;
}

// The company list as whole numbers only.
QString listaEmpresas(const QString &empresas)
{
    // A blank or unreadable list becomes "0", since an empty In () would be a syntax error.
    const std::optional<QString> lista = vx::sqlNumberList(empresas);
    return lista && !lista->isEmpty() ? *lista : QStringLiteral("0");
}

} // namespace

// The net unit price (less its ICMS; per piece for an item with pieces) and the unit cost are
// computed in a derived table; a net price of 0 (or no quantity) leaves the margin empty.
QString TfrmExtrato_de_Comissoes_por_Representante_Filtro::Sentenca_Extrato(const Filtro &f)
{
    // A price of 10.00 with an ICMS rate of 18 gives 10.00 - 1.80 = 8.20; a null rate counts as 0.
    // For an item of 4 pieces and quantity 20 the price per unit becomes 4 * 8.20 / 20 = 1.64, and
    // with a unit cost of 1.23 the margin is 100 - 123 / 1.64 = 25.
    const QString liquido = QStringLiteral("(B.Preco_Unitario_Item_Fat - B.Preco_Unitario_Item_Fat * IsNull(B.ICMS_Aliquota_Item_Fat, 0) / 100)");
    // The inner select yields the invoice items and the outer one reuses its unit cost and net
    // price by name. Inner joins drop an item that has no sales order item, product or product
    // type; left joins keep it when the order header, lot, parameters, customer, representative or
    // series is missing. An unknown unit cost leaves the margin null but makes Custo_Liquido 0.
    // The ordering keeps the rows of one representative together, and within them those of one
    // customer.
    return QStringLiteral(
        "Select X.ID_Empresa, X.ID_Condicao_Pagamento, X.ID_Representante, X.ID_Nota_Fiscal, X.ID_Terceiro, X.Data_Emissao_NF_Fat,"
        " X.Valor_Item_Fat, X.Valor_Bruto, X.Peso_Total_Liquido_NF_Fat, X.ICMS_Valor_Total_Fat, X.Valor_Liquido, X.CNPJ_CPF_Terceiro,"
        " X.Razao_Cliente, X.Nome_do_Representante, X.CNPJ_CPF_do_Representante, X.Comissao_Sobre_Valor_Liquido, X.Comissao_com_DSR,"
        " X.Historico, X.Serie_NF, X.Percentual_Comissao_Comprador, X.Percentual_Comissao_Venda, X.PV_Item, X.Descricao_Resu_Tipo_Produto,"
        " Cast(Case When X.Preco_Liquido_Unitario Is Null or X.Preco_Liquido_Unitario = 0 or X.Custo_Unitario Is Null Then Null"
        " Else 100 - X.Custo_Unitario * 100 / X.Preco_Liquido_Unitario End as decimal(18,4)) as Margem_Aquisicao,"
        " Cast(IsNull(X.Custo_Unitario * X.Peso_Total_Liquido_NF_Fat, 0) as decimal(18,2)) as Custo_Liquido"
        " From (Select A.ID_Empresa, A.ID_Condicao_Pagamento, A.ID_Representante, A.ID_Nota_Fiscal, A.ID_Serie, B.ID_Nota_Fiscal_Item,"
        " A.ID_Terceiro, A.Data_Emissao_NF_Fat, B.Valor_Item_Fat,"
        " Cast(IsNull(B.Valor_Item_Fat, 0) + IsNull(B.IPI_Valor_Item_Fat, 0) as decimal(18,2)) as Valor_Bruto,"
        " B.Quantidade_Item_Fat as Peso_Total_Liquido_NF_Fat,"
        " Cast(IsNull(B.ICMS_Valor_Item_Fat, 0) + %1 as decimal(18,2)) as ICMS_Valor_Total_Fat,"
        " Cast(IsNull(B.Valor_Item_Fat, 0) - IsNull(B.ICMS_Valor_Item_Fat, 0) - (%1) as decimal(18,2)) as Valor_Liquido,"
        " T.CNPJ_CPF as CNPJ_CPF_Terceiro, T.Razao_Social as Razao_Cliente,"
        " R.Nome_Razao_Representante as Nome_do_Representante, R.CNPJ_CPF_Representante as CNPJ_CPF_do_Representante,"
        " R.Comissao_Sobre_Valor_Liquido, R.Comissao_com_DSR,"
        " 'NF:' + Right('0000000' + Cast(A.ID_Nota_Fiscal as varchar), 7) as Historico,"
        " IsNull(S.Identificador_Serie, '') as Serie_NF,"
        " Cast(IsNull(P.Perc_Comissao_Comprador_PV, 0) as decimal(18,2)) as Percentual_Comissao_Comprador,"
        " Cast(IsNull(C.Percentual_Comissao_Venda, 0) as decimal(18,2)) as Percentual_Comissao_Venda,"
        " Cast(C.ID_Pedido_Venda as varchar) + '/' + Right('000' + Cast(C.ID_Pedido_Venda_Item as varchar), 3) as PV_Item,"
        " E.Descricao_Resu_Tipo_Produto,"
        // Scrap of group 6 sold without a lot: the average scrap cost, 1 for subgroup 11, none for 9.
        " Case When E.ID_Grupo_Produto = 6 and IsNull(B.ID_Lote_Item_Fat, 0) = 0"
        " Then Case When E.ID_SubGrupo_Produto = 11 Then 1 When E.ID_SubGrupo_Produto = 9 Then Null"
        " Else G.Custo_Aquisicao_Medio_Sucatas End"
        " Else F.Custo_Unitario_Aquisicao End as Custo_Unitario,"
        " Case When IsNull(B.Qtde_Pecas_Item_Fat, 0) > 0"
        " Then Case When IsNull(B.Quantidade_Item_Fat, 0) = 0 Then Null Else B.Qtde_Pecas_Item_Fat * %2 / B.Quantidade_Item_Fat End"
        " Else %2 End as Preco_Liquido_Unitario"
        " From FA_Nota_Fiscal A"
        " Inner Join FA_Nota_Fiscal_Item B On B.ID_Serie = A.ID_Serie and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
        " Inner Join VD_Pedido_Item C On C.ID_Pedido_Venda = B.ID_Pedido_Venda and C.ID_Pedido_Venda_Item = B.ID_Pedido_Venda_Item"
        " Left Join VD_Pedido P On P.ID_Pedido_Venda = C.ID_Pedido_Venda"
        " Inner Join CE_Produto D On D.ID_Produto = B.ID_Produto_Item_Fat"
        " Inner Join CE_Tipo_Produto E On E.ID_Tipo_Produto = D.ID_Tipo_Produto"
        " Left Join CE_Lote F On F.ID_Empresa = B.ID_Empresa and F.Serie_Lote = B.Serie_Lote_Item_Fat and F.ID_Lote = B.ID_Lote_Item_Fat"
        " Left Join CO_Parametro G On G.ID_Empresa = B.ID_Empresa"
        " Left Join PG_Terceiro T On T.ID_Terceiro = A.ID_Terceiro"
        " Left Join PG_Representante R On R.ID_Representante = A.ID_Representante"
        " Left Join PG_Serie S On S.ID_Serie = A.ID_Serie"
        " Where %3) X"
        " Order By X.Nome_do_Representante, X.CNPJ_CPF_do_Representante, X.CNPJ_CPF_Terceiro, X.Data_Emissao_NF_Fat,"
        " X.Serie_NF, X.ID_Nota_Fiscal, X.ID_Nota_Fiscal_Item")
        .arg(ICMS_Adicional_Item(QStringLiteral("B")), liquido, condicoesExtrato(f));
}

// Over the invoices (not the items) of the chosen representative, in the list's period.
QString TfrmExtrato_de_Comissoes_por_Representante_Filtro::Sentenca_Totais(const Filtro &f)
{
    // Written once and used under two aliases, N in the sub-select and A outside. Both must pick
    // the same invoices, otherwise the additional ICMS taken off would belong to other invoices
    // than the totals.
    const auto condicoes = [&f](const QString &a) {
        QString sql = QStringLiteral("%1.ID_Representante = %2 and %1.ID_Empresa In (%3)")
                          .arg(a, vx::sqlNumber(f.Representante), listaEmpresas(f.Empresas));
        sql += Condicao_Notas_Comissionadas(a);
        sql += Condicao_Periodo(a + QStringLiteral(".Data_Emissao_NF_Fat"), f.Inicial, f.Final);
        if (f.Terceiro > 0)
            sql += QStringLiteral(" and %1.ID_Terceiro = %2").arg(a, vx::sqlNumber(f.Terceiro));
        return sql;
    };
    // The net value is the invoice total less IPI, insurance, freight, ICMS and the items'
    // additional ICMS: 1000 - 50 - 10 - 40 - 180 - 20 = 700. The last part comes from a sub-select
    // because joining the items would count each invoice's totals once per item. With no Group by,
    // one row comes back even when no invoice matches, and IsNull turns its sums into 0.
    return QStringLiteral("Select IsNull(Sum(A.Peso_Total_Liquido_NF_Fat), 0) as Peso, IsNull(Sum(A.Valor_Total_NF_Fat), 0) as Valor_Bruto,"
                          " IsNull(Sum(A.Valor_Total_NF_Fat), 0) - IsNull(Sum(A.IPI_Valor_Total_Fat), 0)"
                          " - IsNull(Sum(A.Valor_Total_Seguro_NF_Fat), 0) - IsNull(Sum(A.Valor_Total_Frete_NF_Fat), 0)"
                          " - IsNull(Sum(A.ICMS_Valor_Total_Fat), 0)"
                          " - IsNull((Select Sum(%1) From FA_Nota_Fiscal_Item I"
                          " Inner Join FA_Nota_Fiscal N On N.ID_Serie = I.ID_Serie and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal Where %2), 0)"
                          " as Valor_Liquido"
                          " From FA_Nota_Fiscal A Where %3")
        .arg(ICMS_Adicional_Item(QStringLiteral("I")), condicoes(QStringLiteral("N")), condicoes(QStringLiteral("A")));
}

void TfrmExtrato_de_Comissoes_por_Representante_Filtro::Calcular_Totais_Empresa_Atual(int Empresa)
{
    // The reply is read by position, so the order weight, gross, net in Sentenca_Totais must stay
    // in step with the three labels below.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(Sentenca_Totais(Filtro_Atual(vx::sqlNumber(Empresa))));
    // A shorter reply leaves the zeros that btnFiltrarClick has already put in the labels.
    if (linha.size() < 3)
        return;
    // A value that cannot be read as a number falls back to a default Decimal, so one bad column
    // does not stop the other two from being shown.
    const auto valor = [&linha](int i) { return vx::replyDecimal(linha.at(i).trimmed()).value_or(vx::Decimal()); };
    lblPeso_EmpresaAtual->setText(vx::formatFloat(QStringLiteral("###,##0.000"), valor(0)));
    lblValor_Total_Bruto_Empresa_Atual->setText(vx::formatFloat(QStringLiteral("###,##0.00"), valor(1)));
    lblValorLiquido_EmpresaAtual->setText(vx::formatFloat(QStringLiteral("###,##0.00"), valor(2)));
}

void TfrmExtrato_de_Comissoes_por_Representante_Filtro::btnImprimirClick()
{
    // Printing has a permission of its own, checked ahead of the access and date rules that it
    // shares with the listing.
    if (!frmMain->Verificar_Comportamento_Entidade(C::Imprimir_Extrato_Comissoes, false)) {
        vx::information(QStringLiteral("Usuário não tem permissão para imprimir o Extrato!!!"));
        return;
    }
    if (!Acesso_e_Datas())
        return;
    // With no listing open, or one without rows, the method ends here without a message.
    if (!cdsExtrato_Empresa_Atual.active() || cdsExtrato_Empresa_Atual.isEmpty())
        return;
    QString periodo;
    const QString inicial = dteInicial->isEmpty() ? QString() : vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), dteInicial->dateTime());
    const QString final_ = dteFinal->isEmpty() ? QString() : vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), dteFinal->dateTime());
    // Both dates, only the first, or only the last each give their own heading. Acesso_e_Datas has
    // already refused two empty dates, so the final branch can count on a final date.
    if (!inicial.isEmpty() && !final_.isEmpty())
        periodo = QStringLiteral("Período: ") + inicial + QStringLiteral(" até ") + final_;
    else if (!inicial.isEmpty())
        periodo = QStringLiteral("Extratos a partir de: ") + inicial;
    else
        periodo = QStringLiteral("Extratos até: ") + final_;
    TrptExtrato_de_Comissoes_por_Representante relatorio(this);
    // The report takes over the rows of the open listing instead of running the query again, so it
    // needs the dataset to stay open until Visualizar returns.
    relatorio.cdsExtrato_Rel.cloneCursor(cdsExtrato_Empresa_Atual);
    relatorio.Empresa = Retornar_Razao_Social_Empresa_Atual();
    relatorio.Periodo = periodo;
    relatorio.Visualizar();
    relatorio.cdsExtrato_Rel.close();
}

// Registers the window under its class name, the kind of key by which the two search handlers
// above open their own windows.
void registerWindows_UfrmExtrato_de_Comissoes_por_Representante_Filtro()
{
    vx::registerWindow<TfrmExtrato_de_Comissoes_por_Representante_Filtro>(
        QStringLiteral("TfrmExtrato_de_Comissoes_por_Representante_Filtro"));
}
