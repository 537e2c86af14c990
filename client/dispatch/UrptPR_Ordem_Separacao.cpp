/*
 * Prints two documents: the sheet of one separation order and the list of the pending items of the
 * current company. For the sheet, the constructor lays out empty labels; with ID_Ordem_Separacao
 * set, Montar_Cabecalho_Report loads tolerances, items, summary table and header in that order,
 * and Paginas or Visualizar then lays it out. The item rows live in a table in memory that the
 * report reads, while the labels are filled by name. The pending list does everything in its
 * constructor, directly over its dataset.
 */
#include "client/dispatch/UrptPR_Ordem_Separacao.h"

#include "client/dispatch/UrptPR_Expedicao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Listing.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Dialogs.h"

#include <QDomDocument>

using namespace vx::report;

namespace ordem_separacao_folha {

// The sheet's units in millimetres.
constexpr double kUnidade = 0.25;

// The readers below all go through this lookup, so a column absent from a query behaves like a
// null one instead of raising an error.
const vx::Field *Campo(const vx::ClientDataSet &ds, const char *nome)
{
    return ds.findField(QString::fromLatin1(nome));
}

QString Celula(const vx::ClientDataSet &ds, const char *nome)
{
    const vx::Field *f = Campo(ds, nome);
    return f && !f->isNull() ? f->asString().trimmed() : QString();
}

// Null gives 0, so callers that must tell null from 0 have to ask Nulo first.
qint64 Inteiro(const vx::ClientDataSet &ds, const char *nome)
{
    const vx::Field *f = Campo(ds, nome);
    return f && !f->isNull() ? f->asInteger() : 0;
}

bool Nulo(const vx::ClientDataSet &ds, const char *nome)
{
    const vx::Field *f = Campo(ds, nome);
    return !f || f->isNull();
}

// Null also becomes 0 here. Carregar_Tolerancias depends on the difference and checks Nulo
// separately before it replaces a value.
vx::Decimal Valor(const vx::ClientDataSet &ds, const char *nome)
{
    const vx::Field *f = Campo(ds, nome);
    return f && !f->isNull() ? f->asDecimal() : vx::Decimal();
}

// Pads and does not cut: 42 in width 6 gives 000042, and a number with more digits than the width
// is kept whole.
QString Zeros(qint64 n, int largura)
{
    return QString::number(n).rightJustified(largura, QLatin1Char('0'));
}

QDateTime Data(const QString &texto)
{
    // An empty or unreadable date becomes a null QDateTime, so one bad value does not stop the
    // whole sheet.
    try {
        return texto.trimmed().isEmpty() ? QDateTime() : vx::strToDateTime(texto.trimmed());
    } catch (const std::exception &) {
        return {};
    }
}

// The lot as people read it: series A with number 123 gives A000123. A null series and number give
// 000000.
QString Lote(const QString &serie, qint64 numero)
{
    return serie.trimmed() + Zeros(numero, 6);
}

} // namespace ordem_separacao_folha

TFaixas_Item Faixas_Tolerancia(const vx::Decimal &Espessura_PV, const vx::Decimal &Largura_PV, const vx::Decimal &Comprimento_PV,
                               int ID_SubGrupo_Produto, const TTolerancia *Tolerancia)
{
    TFaixas_Item f;
    if (!Tolerancia || ID_SubGrupo_Produto == 5 || ID_SubGrupo_Produto == 6)
        return f;
    const TTolerancia &t = *Tolerancia;
    // Thickness is held to two decimals, while width and length print with the digits they have.
    f.Espessura = QStringLiteral("Espes.: ") + vx::formatFloat(QStringLiteral("#####0.00"), Espessura_PV - t.Espessura_Minimo)
                  + QStringLiteral(" a  ") + vx::formatFloat(QStringLiteral("#####0.00"), Espessura_PV + t.Espessura_Maximo);
    f.Largura = QStringLiteral("Larg.: ") + vx::floatToStr(Largura_PV - t.Largura_Minimo) + QStringLiteral(" a ")
                + vx::floatToStr(Largura_PV + t.Largura_Maximo);
    // A null length reaches this point as 0, so an item sold without length gets no length line.
    if (Comprimento_PV > vx::Decimal())
        f.Comprimento = QStringLiteral("Compr.: ") + vx::floatToStr(Comprimento_PV - t.Comprimento_Minimo) + QStringLiteral(" a ")
                        + vx::floatToStr(Comprimento_PV + t.Comprimento_Maximo);
    return f;
}

// The column names given to itens_ set the order in which Montar_Linhas_Itens must pass its
// values. No data is read here: the labels without text wait for Definir.
TrptPR_Ordem_Separacao::TrptPR_Ordem_Separacao(QWidget *owner)
    : owner_(owner),
      itens_(QStringList{QStringLiteral("SEQ"), QStringLiteral("Lote"), QStringLiteral("Quantidade"), QStringLiteral("Unidade"),
                         QStringLiteral("Descricao"), QStringLiteral("Faixas"), QStringLiteral("Saldo"), QStringLiteral("Lote_Descricao"),
                         QStringLiteral("Comprimentos")})
{
    Report &r = rptOrdem_Separacao;
    r.setTitle(QStringLiteral("Ordem de Separação"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(10, 8, 10, 8));
    // The report keeps the address of itens_, so new rows have to be assigned into that same
    // object, as Montar_Linhas_Itens does.
    r.setSource(&itens_);
    r.setPrintIfEmpty(false); // an order without active items prints nothing
    const double largura = r.pageSetup().printableRect().width();
    const double u = ordem_separacao_folha::kUnidade;

    Band &cab = r.pageHeader();
    // Places a header label from positions in sheet units; the height of 18 units is 4.5 mm.
    const auto rotulo = [&](const char *nome, double x, double topo, double w, const QString &texto = {}) -> TextItem & {
        return cab.addText(QString::fromLatin1(nome), {x * u, topo * u, w * u, 18 * u}, texto);
    };
    // The printable width in sheet units: 190 mm would give 760. The header columns are fractions
    // of it, so they follow the margins.
    const double W = largura / u;
    rotulo("lbNome_Empresa", 0, 0, W * 0.6).setBold(true).setFontSize(11);
    rotulo("lbNumero_Ordem", W * 0.6, 0, W * 0.4).setBold(true).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rotulo("lbRazao_Social", 0, 24, W * 0.6).setBold(true);
    rotulo("lbPedido_Venda", W * 0.6, 24, W * 0.4).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rotulo("lbEndereco", 0, 44, W * 0.6);
    rotulo("lbBairro", W * 0.6, 44, W * 0.4);
    rotulo("lbCep_Cidade_UF", 0, 64, W * 0.6);
    rotulo("lbTelefone", W * 0.6, 64, W * 0.2);
    rotulo("lbFax", W * 0.8, 64, W * 0.2);
    rotulo("lbRepresentante", 0, 84, W * 0.6);
    rotulo("lbData_Emissao_PV", 0, 104, W * 0.5);
    rotulo("lbData_Inclusao_OS", W * 0.5, 104, W * 0.5);
    // The delivery party, when the goods go elsewhere.
    static const char *const entrega[][2] = {{"qrlCliente_Entrega", "Cliente.......:"}, {"qrlEndereco_Entrega", "End. do Cliente:"},
                                             {"qrlBairro_Entrega", "Bairro.........:"}, {"qrlCep_Cidade_UF_Entrega", "Cep/Cidade/UF..:"},
                                             {"qrlTelefone_Entrega", "Telefone.......:"}, {"qrlFax_Entrega", "Fax:"}};
    static const char *const valores[] = {"lbCliente_Entrega", "lbEndereco_Entrega", "lbBairro_Entrega",
                                          "lbCep_Cidade_UF_Entrega", "lbTelefone_Entrega", "lbFax_Entrega"};
    // Two pairs to a row: i / 2 picks the row and i % 2 the half of the page. Index 3 lands at top
    // 128 + 22 = 150 in the right half. Captions and values are matched by index, so both tables
    // must keep the same order.
    for (int i = 0; i < 6; ++i) {
        const double topo = 128 + (i / 2) * 22, x = (i % 2) * W / 2;
        // Caption and value are both remembered, so Aplicar_Cabecalho can show or hide the twelve
        // items together. The pointers refer to items the page header owns.
        entrega_.push_back(&rotulo(entrega[i][0], x, topo, 130, QString::fromUtf8(entrega[i][1])));
        entrega_.push_back(&rotulo(valores[i], x + 132, topo, W / 2 - 134));
    }
    // This top and the line's 0 below are provisional; Aplicar_Cabecalho moves both to the places
    // that fit the current state of the delivery block.
    rotulo("lbResp_Emissao", 0, 145, W);
    cab.addHorizontalLine(QStringLiteral("qrlLinha_Cabecalho"), 0, 0, largura);

    Band &titulos = r.columnHeader();
    titulos.setHeight(6);
    titulos.setPrintOnFirstPage(true);
    const double colunas[] = {0, 12, 34, 56, 68, 150};
    static const char *const nomes[] = {"SEQ", "MATERIAL", "Qtde.", "UNID", "DESCRIÇÃO", "Saldo"};
    // Each title reaches to the start of the next column and the last one to the right margin;
    // MATERIAL runs from 12 to 34, so it is 22 mm wide.
    for (int i = 0; i < 6; ++i)
        titulos.addText(QStringLiteral("qrlTitulo_%1").arg(i), {colunas[i], 1, (i < 5 ? colunas[i + 1] : largura) - colunas[i], 4},
                        QString::fromUtf8(nomes[i]))
            .setBold(true);

    Band &det = r.detail();
    det.setHeight(30);
    det.addField(QStringLiteral("qrdbSEQ"), {0, 1, 12, 4}, QStringLiteral("SEQ"));
    det.addField(QStringLiteral("qrdbLote"), {12, 1, 22, 4}, QStringLiteral("Lote"));
    det.addField(QStringLiteral("qrdbQuantidade"), {34, 1, 22, 4}, QStringLiteral("Quantidade")).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    det.addField(QStringLiteral("qrdbUnidade"), {57, 1, 10, 4}, QStringLiteral("Unidade"));
    // The description arrives as several lines joined by line breaks, so the 4 mm given here is a
    // starting height and the field has to wrap and stretch.
    det.addField(QStringLiteral("qrdbDescricao"), {68, 1, 82, 4}, QStringLiteral("Descricao")).setWordWrap(true).setAutoStretch(true);
    det.addField(QStringLiteral("qrdbSaldo"), {150, 1, largura - 150, 4}, QStringLiteral("Saldo"));
    det.addField(QStringLiteral("qrdbFaixas"), {68, 6, 82, 4}, QStringLiteral("Faixas")).setWordWrap(true).setAutoStretch(true);
    det.addField(QStringLiteral("qrdbLote_Descricao"), {150, 6, largura - 150, 4}, QStringLiteral("Lote_Descricao"))
        .setWordWrap(true)
        .setAutoStretch(true);
    det.addField(QStringLiteral("qrdbComprimentos"), {12, 24, largura - 12, 4}, QStringLiteral("Comprimentos")).setWordWrap(true).setAutoStretch(true);

    Band &resumo = r.summary();
    resumo.setHeight(40);
    resumo.addText(QStringLiteral("qrlObs"), {0, 1, 10, 4}, QStringLiteral("Obs:")).setBold(true);
    resumo.addText(QStringLiteral("lbObservacoes_PV"), {10, 1, largura - 10, 4}).setWordWrap(true);
    resumo.addText(QStringLiteral("qrlExpedicao"), {0, 7, 25, 4}, QStringLiteral("Expedição")).setBold(true);
    resumo.addBox(QStringLiteral("shpExpedicao"), {25, 6, largura - 25, 6});
    const double tabela[] = {0, 12, 34, 50, 70, 90, 140, 165};
    static const char *const titulosTabela[] = {"ITEM", "LOTE", "PEÇAS", "PESO LÍQ.", "PESO BRUTO", "DESCRIÇÃO", "QUANTIDADE", "FARDOS"};
    // An empty name means the column prints its title and nothing under it. Item, lot and
    // description have names, by which Montar_Cabecalho_Report fills them.
    static const char *const colunasTabela[] = {"qrlTabela_Item", "qrlTabela_Lote", "", "", "", "qrlTabela_Descricao", "", ""};
    for (int i = 0; i < 8; ++i) {
        const double w = (i < 7 ? tabela[i + 1] : largura) - tabela[i];
        resumo.addText(QStringLiteral("qrlTitulo_Tabela_%1").arg(i), {tabela[i], 15, w, 4}, QString::fromUtf8(titulosTabela[i])).setBold(true);
        // Tests the first character of the name, which is the terminator when the name is empty.
        if (*colunasTabela[i])
            resumo.addText(QString::fromLatin1(colunasTabela[i]), {tabela[i], 21, w, 4}).setWordWrap(true).setAutoStretch(true);
    }
    Rodape_Impressao_Expedicao(r.pageFooter(), largura, emissao_);
    // Comes last because it looks for the header items by name and they must all exist by then.
    Aplicar_Cabecalho();
}

// Looks in the page header first and then in the summary; the detail fields are not searched. A
// hidden item and an unknown name both give an empty text, so the caller can't tell them apart.
QString TrptPR_Ordem_Separacao::Texto(const QString &Nome) const
{
    // The casts are needed because the method is const while the bands are reached through the
    // non-const report; nothing is changed through them.
    for (const Band *b : {&const_cast<Report &>(rptOrdem_Separacao).pageHeader(), &const_cast<Report &>(rptOrdem_Separacao).summary()})
        for (const auto &item : b->items())
            if (item->name() == Nome)
                return item->isVisible() ? item->fixedText() : QString();
    return {};
}

// Searches the same two bands as Texto. A name that matches no text item is passed over silently,
// so a misspelt label shows up as a blank on the sheet and not as an error.
void TrptPR_Ordem_Separacao::Definir(const QString &Nome, const QString &Texto)
{
    for (Band *b : {&rptOrdem_Separacao.pageHeader(), &rptOrdem_Separacao.summary()})
        for (const auto &item : b->items())
            if (item->name() == Nome && item->type() == ReportItem::Type::Text)
                static_cast<TextItem *>(item.get())->setText(Texto);
}

// Brings the header in line with Bloco_Entrega_. The places are absolute and not shifts from the
// present ones, so repeated calls leave the same result.
void TrptPR_Ordem_Separacao::Aplicar_Cabecalho()
{
    const double u = ordem_separacao_folha::kUnidade;
    rptOrdem_Separacao.pageHeader().setHeight(Altura_Cabecalho() * u);
    for (TextItem *t : entrega_)
        t->setVisible(Bloco_Entrega_);
    for (const auto &item : rptOrdem_Separacao.pageHeader().items()) {
        if (item->name() == QLatin1String("lbResp_Emissao")) {
            QRectF g = item->geometry();
            // moveTop shifts the rectangle and keeps its height; setTop would stretch or shrink
            // the label instead.
            g.moveTop(Topo_Resp_Emissao() * u);
            item->setGeometry(g);
        } else if (item->name() == QLatin1String("qrlLinha_Cabecalho")) {
            QRectF g = item->geometry();
            // The line sits two units, half a millimetre, above the lower edge of the header.
            g.moveTop((Altura_Cabecalho() - 2) * u);
            item->setGeometry(g);
        }
    }
}

// Builds one entry for each active item (status 1) of the order. The six deviations come from the
// sales order item; if one of them is missing, the server is asked for the tolerance of the item's
// lot, and the answer fills the null ones. Montar_Linhas_Itens later finds the entries by order
// and item number, so this has to run before it.
void TrptPR_Ordem_Separacao::Carregar_Tolerancias()
{
    using namespace ordem_separacao_folha;
    const QString sql = QStringLiteral(
        "Select I.ID_Ordem_Separacao, I.ID_Ordem_Separacao_Item, I.ID_Empresa, I.Serie_Lote, I.ID_Lote, V.Espessura_Maximo_PV,"
        " V.Espessura_Minimo_PV, V.Largura_Maximo_PV, V.Largura_Minimo_PV, V.Comprimento_Maximo_PV, V.Comprimento_Minimo_PV"
        " From PR_Ordem_Separacao_Item I Inner Join VD_Pedido_Item V On V.ID_Pedido_Venda = I.ID_Pedido_Venda"
        " and V.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item"
        " Where I.ID_Ordem_Separacao = %1 and I.ID_Empresa = %2 and I.ID_Status_OS_Item = 1 Order By I.ID_Ordem_Separacao_Item")
                            .arg(vx::sqlNumber(ID_Ordem_Separacao), vx::sqlNumber(frmMain->Empresa_Atual));
    Abrir_Tabela(cdsAuxiliar, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Separacao"), sql);
    // Emptied first, so that loading a second order with the same object leaves no entries of the
    // first.
    Tolerancias.clear();
    // These names, the answer's elements below and the pointers in the loop run in parallel: one
    // index stands for the same measure in all three, the maximum before the minimum. Reordering
    // one list alone would swap tolerances without any error.
    static const char *const colunas[] = {"Espessura_Maximo_PV", "Espessura_Minimo_PV", "Largura_Maximo_PV",
                                          "Largura_Minimo_PV",   "Comprimento_Maximo_PV", "Comprimento_Minimo_PV"};
    static const char *const filhos[] = {"espessura_maximo", "espessura_minimo", "largura_maximo",
                                         "largura_minimo",   "comprimento_maximo", "comprimento_minimo"};
    for (cdsAuxiliar.first(); !cdsAuxiliar.eof(); cdsAuxiliar.next()) {
        TTolerancia t;
        t.ID_Ordem_Separacao = int(Inteiro(cdsAuxiliar, "ID_Ordem_Separacao"));
        t.ID_Ordem_Separacao_Item = int(Inteiro(cdsAuxiliar, "ID_Ordem_Separacao_Item"));
        vx::Decimal *valores[] = {&t.Espessura_Maximo, &t.Espessura_Minimo, &t.Largura_Maximo,
                                  &t.Largura_Minimo,   &t.Comprimento_Maximo, &t.Comprimento_Minimo};
        bool faltando = false;
        for (int i = 0; i < 6; ++i) {
            *valores[i] = Valor(cdsAuxiliar, colunas[i]);
            // Null counts as missing because Valor turns it into 0; a stored 0 or a negative value
            // also triggers the request.
            faltando = faltando || *valores[i] <= vx::Decimal();
        }
        // One request per item is enough, since the answer carries all six measures. With a null
        // maximum thickness and a minimum width stored as 0, the request is sent, the thickness
        // takes the answer and the width stays 0.
        if (faltando) {
            QDomDocument comando;
            Criar_Raiz_XML(comando, QStringLiteral("retornar_tolerancia_materiais"));
            Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(Inteiro(cdsAuxiliar, "ID_Empresa")));
            Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote"), Celula(cdsAuxiliar, "Serie_Lote"));
            Adicionar_Elemento_XML(comando, QStringLiteral("id_lote"), QString::number(Inteiro(cdsAuxiliar, "ID_Lote")));
            const QString resposta = Enviar_Comando_SCQ(Texto_Comando_XML(comando));
            QDomDocument xml;
            // With an empty answer or one that doesn't load as XML, the missing values stay 0, and
            // the range then starts or ends at the sold measure itself.
            if (!resposta.trimmed().isEmpty() && Carregar_XML(xml, resposta)) {
                // Only what the sales order leaves open (null, not merely 0) takes the rule's value.
                for (int i = 0; i < 6; ++i) {
                    // An element absent from the answer gives an empty text and leaves the value
                    // alone; a text that is no number becomes 0.
                    const QString texto = xml.documentElement().firstChildElement(QString::fromLatin1(filhos[i])).text().trimmed();
                    if (Nulo(cdsAuxiliar, colunas[i]) && !texto.isEmpty())
                        *valores[i] = vx::strToDecimalDef(texto, vx::Decimal());
                }
            }
        }
        // Added even if no tolerance was found, so each row read here has its own entry.
        Tolerancias.push_back(t);
    }
    cdsAuxiliar.close();
}

// Reads the order's header data and decides whether the delivery block is shown. Customer, state
// and municipality are inner joins, so an order that lacks one of them gives no row; the result
// then has ID_Ordem_Separacao 0, which the caller tests. Representative and issuer may be missing.
TOrdem_de_Separacao TrptPR_Ordem_Separacao::Procurar_PR_Ordem_Separacao()
{
    TOrdem_de_Separacao o;
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const Vetor_Dinamico_Padrao l = Select_Generico_Linha_SPR(
        QStringLiteral("Select O.ID_Ordem_Separacao, O.Data_Inclusao_OS, D.Data_Emissao_PV, D.Observacoes_PV, T.Razao_Social,"
                       " IsNull(T.Endereco, '') + ', ' + IsNull(Cast(T.Numero as VarChar(10)), '') as Endereco, T.Complemento, T.Bairro,"
                       " '(' + IsNull(T.DDD_Comercial, '') + ')' + IsNull(T.Telefone_Comercial, '') as Telefone,"
                       " '(' + IsNull(T.DDD_Fax, '') + ')' + IsNull(T.Telefone_Fax, '') as Fax,"
                       " IsNull(T.CEP, '') + ' - ' + M.Nome_Municipio + ' - ' + S.Sigla_Estado as Cep_Cidade_UF,"
                       " R.Nome_Razao_Representante, D.ID_Pedido_Venda, U.Descricao_Entidade,"
                       " D.ID_Terceiro_Entrega, D.ID_Terceiro"
                       " From PR_Ordem_Separacao O"
                       " Inner Join VD_Pedido D On D.ID_Pedido_Venda = O.ID_Pedido_Venda"
                       " Inner Join PG_Terceiro T On T.ID_Terceiro = D.ID_Terceiro and T.ID_Empresa = O.ID_Empresa"
                       " Inner Join PG_Estado S On S.ID_Pais = T.ID_Pais and S.Codigo_Estado = T.Codigo_Estado"
                       " Inner Join PG_Municipio M On M.ID_Pais = T.ID_Pais and M.Codigo_Estado = T.Codigo_Estado"
                       " and M.ID_Municipio = T.ID_Municipio"
                       " Left Join PG_Representante R On R.ID_Representante = D.ID_Representante"
                       " Left Join CA_Entidade U On U.ID_Entidade = O.ID_Resp_Inclusao"
                       " Where O.ID_Ordem_Separacao = %1 and O.ID_Empresa = %2")
            .arg(vx::sqlNumber(ID_Ordem_Separacao), empresa));
    // The values are taken by position, so the numbers below must follow the order of the Select
    // list: 0 is the order and 15 the customer. A short row gives empty texts instead of reading
    // past its end.
    const auto v = [&l](int i) { return i < l.size() ? l.at(i).trimmed() : QString(); };
    // Cleared before the lookup, so the block of a previously loaded order does not stay on the
    // sheet.
    Bloco_Entrega_ = false;
    if (!l.isEmpty()) {
        o.ID_Ordem_Separacao = vx::strToIntDef(v(0), 0);
        o.Data_Inclusao_OS = ordem_separacao_folha::Data(v(1));
        o.Data_Emissao_PV = ordem_separacao_folha::Data(v(2));
        o.Observacoes_PV = v(3);
        o.Razao_Social = v(4);
        o.Endereco = v(5);
        o.Complemento = v(6);
        o.Bairro = v(7);
        o.Telefone = v(8);
        o.Fax = v(9);
        o.Cep_Cidade_UF = v(10);
        o.Nome_Razao_Representante = v(11);
        // The sales order number is kept as padded text: 123 becomes 000123.
        o.Numero_de_Pedido = ordem_separacao_folha::Zeros(vx::strToIntDef(v(12), 0), 6);
        o.Responsavel_Emissao = v(13);
        const int entrega = vx::strToIntDef(v(14), 0), cliente = vx::strToIntDef(v(15), 0);
        // The block is for goods that go to someone else. With customer 15, a delivery party of 0
        // or 15 leaves it hidden, and 27 leads to the second query.
        if (entrega > 0 && entrega != cliente) {
            const Vetor_Dinamico_Padrao e = Select_Generico_Linha_SPR(
                QStringLiteral("Select T.Razao_Social, IsNull(T.Endereco, '') + ', ' + IsNull(Cast(T.Numero as VarChar(10)), ''), T.Bairro,"
                               " IsNull(T.CEP, '') + ' - ' + M.Nome_Municipio + ' - ' + S.Sigla_Estado,"
                               " '(' + IsNull(T.DDD_Comercial, '') + ')' + IsNull(T.Telefone_Comercial, ''),"
                               " '(' + IsNull(T.DDD_Fax, '') + ')' + IsNull(T.Telefone_Fax, '')"
                               " From PG_Terceiro T"
                               " Inner Join PG_Estado S On S.ID_Pais = T.ID_Pais and S.Codigo_Estado = T.Codigo_Estado"
                               " Inner Join PG_Municipio M On M.ID_Pais = T.ID_Pais and M.Codigo_Estado = T.Codigo_Estado"
                               " and M.ID_Municipio = T.ID_Municipio"
                               " Where T.ID_Terceiro = %1 and T.ID_Empresa = %2")
                    .arg(vx::sqlNumber(entrega), empresa));
            // A delivery party that is not found for this company, or has no state or municipality
            // on file, also leaves the block hidden.
            if (!e.isEmpty()) {
                // These labels follow the column order of the Select above, one by one.
                static const char *const valores[] = {"lbCliente_Entrega", "lbEndereco_Entrega", "lbBairro_Entrega",
                                                      "lbCep_Cidade_UF_Entrega", "lbTelefone_Entrega", "lbFax_Entrega"};
                for (int i = 0; i < 6; ++i)
                    Definir(QString::fromLatin1(valores[i]), i < e.size() ? e.at(i).trimmed() : QString());
                Bloco_Entrega_ = true;
            }
        }
    }
    // Called whether or not a row was found, because the block may have to be hidden as well as
    // shown.
    Aplicar_Cabecalho();
    return o;
}

// Turns each item into one row of itens_, with several lines of text packed into a single cell. It
// needs the item dataset open and the tolerances loaded.
void TrptPR_Ordem_Separacao::Montar_Linhas_Itens()
{
    using namespace ordem_separacao_folha;
    vx::ClientDataSet &ds = cdsPR_Ordem_Separacao_Item;
    // Replaces the rows but keeps the columns and the object itself, which the report points to.
    // Without it, the items would add up with each order loaded.
    itens_ = TableRows(itens_.columns());
    for (ds.first(); !ds.eof(); ds.next()) {
        const int ordem = int(Inteiro(ds, "ID_Ordem_Separacao")), item = int(Inteiro(ds, "ID_Ordem_Separacao_Item"));
        // Points into Tolerancias, so that list must not change while the item is being built.
        const TTolerancia *tolerancia = nullptr;
        for (const TTolerancia &t : Tolerancias)
            if (t.ID_Ordem_Separacao == ordem && t.ID_Ordem_Separacao_Item == item)
                tolerancia = &t;
        // An item without an entry of its own uses the first of the list. If the list is empty the
        // pointer stays null, and Faixas_Tolerancia then returns empty ranges.
        if (!tolerancia && !Tolerancias.empty())
            tolerancia = &Tolerancias.front();
        const TFaixas_Item faixas = Faixas_Tolerancia(Valor(ds, "Espessura_PV"), Valor(ds, "Largura_PV"), Valor(ds, "Comprimento_PV"),
                                                      int(Inteiro(ds, "ID_SubGrupo_Produto")), tolerancia);
        QStringList descricao{Celula(ds, "Descricao_Material_PV")};
        // The delivery date set for the schedule line takes precedence; if the subquery found
        // none, the date held in the item itself is printed.
        descricao << QStringLiteral("Entr.: ") + (Nulo(ds, "Data_para_Entrega") ? Celula(ds, "Data_Entrega_Item_PV") : Celula(ds, "Data_para_Entrega"))
                  << QStringLiteral("Embalagem: ") + Celula(ds, "Descricao_Embalagem")
                  << QStringLiteral("Peso Max Fardo: ") + vx::formatFloat(QStringLiteral("#####0.000"), Valor(ds, "Peso_Maximo_Palete_PV"))
                  << QStringLiteral("Ped.Cliente: ") + Celula(ds, "Pedido_Compra_Cliente")
                  << QStringLiteral("Cod.Mat.Cli.: ") + Celula(ds, "Codigo_Material_no_Cliente");
        QStringList linhas;
        // Empty ranges are left out, so they make no blank lines in the cell.
        for (const QString &f : {faixas.Espessura, faixas.Largura, faixas.Comprimento})
            if (!f.isEmpty())
                linhas << f;
        linhas << QStringLiteral("Localização: ") + Celula(ds, "Descricao_Localizacao")
               << QStringLiteral("PV: ") + Zeros(Inteiro(ds, "ID_Pedido_Venda"), 6) + QStringLiteral("/") + Zeros(Inteiro(ds, "ID_Pedido_Venda_Item"), 2);
        static const char *const diametros[][2] = {{"Diametro_Interno_Min_PV", "Diam Int Min: "}, {"Diametro_Interno_Max_PV", "Diam Int Max: "},
                                                   {"Diametro_Externo_Min_PV", "Diam Ext Min: "}, {"Diametro_Externo_Max_PV", "Diam Ext Max: "}};
        // The test is on null, not on the value, so a diameter stored as 0 still prints its line.
        for (const auto &d : diametros)
            if (!Nulo(ds, d[0]))
                linhas << QString::fromUtf8(d[1]) + vx::floatToStr(Valor(ds, d[0]));
        linhas << QStringLiteral("Obs.: ") + Celula(ds, "Observacao_Separacao") + QStringLiteral("; ") + Celula(ds, "Observacao_Lote")
                      + QStringLiteral("; ") + Celula(ds, "Observacao_PV");
        // The number prints in every case, with PCS added from 1 upwards; a null quantity shows as
        // a bare 0.
        const qint64 pecas = Inteiro(ds, "Qtde_Pecas_Solicitada");
        QStringList lote{QStringLiteral("Descrição: ") + Celula(ds, "Lote_Descricao"),
                         QStringLiteral("Fornecedor do Lote: ") + Celula(ds, "Fornecedor"),
                         QString::number(pecas) + (pecas >= 1 ? QStringLiteral(" PCS") : QString()),
                         QStringLiteral("Peso Max. Rolo: ") + vx::formatFloat(QStringLiteral("0.000"), Valor(ds, "Peso_Maximo_Rolo_PV"))};
        // The lengths of the item, longest first.
        Abrir_Tabela(cdsComprimentos_Item, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Separacao_Item"),
                     QStringLiteral("Select ID_Ordem_Separacao_Item_Compr, Qtde_Pecas_Solicitada, Codigo_Material_Cliente"
                                    " From PR_Ordem_Separacao_Item_Compr Where ID_Ordem_Separacao = %1 and ID_Ordem_Separacao_Item = %2"
                                    " Order By ID_Ordem_Separacao_Item_Compr Desc")
                         .arg(vx::sqlNumber(ordem), vx::sqlNumber(item)));
        QStringList comprimentos;
        // The length itself is the key column of this table, which is why it is both printed and
        // used for the order. The dataset is opened and closed again for each item, so it holds
        // the lengths of one item at a time.
        for (cdsComprimentos_Item.first(); !cdsComprimentos_Item.eof(); cdsComprimentos_Item.next())
            comprimentos << QStringLiteral("Compr.: ") + vx::floatToStr(Valor(cdsComprimentos_Item, "ID_Ordem_Separacao_Item_Compr"))
                                + QStringLiteral("   Qtde.: ") + Celula(cdsComprimentos_Item, "Qtde_Pecas_Solicitada") + QStringLiteral(" PCS")
                                + QStringLiteral("   Cód. Material Cliente: ") + Celula(cdsComprimentos_Item, "Codigo_Material_Cliente");
        cdsComprimentos_Item.close();
        // The nine values go in by position and must match the column list of the constructor.
        // Quantity and balance are passed as formatted text, so the detail fields need no mask.
        itens_.addRow(QVariantList{item, Lote(Celula(ds, "Serie_Lote"), Inteiro(ds, "ID_Lote")),
                                   vx::formatFloat(QStringLiteral("#0.000"), Valor(ds, "Quantidade_Solicitada")), Celula(ds, "Codigo_Unidade"),
                                   descricao.join(QLatin1Char('\n')), linhas.join(QLatin1Char('\n')),
                                   vx::formatFloat(QStringLiteral("#0.000"), Valor(ds, "Saldo_Atual_Lote")), lote.join(QLatin1Char('\n')),
                                   comprimentos.join(QLatin1Char('\n'))});
    }
}

// Loads everything the sheet shows and has to run, with ID_Ordem_Separacao set, before Paginas or
// Visualizar. It can be called again for another order: rows and tolerances are rebuilt from
// scratch.
void TrptPR_Ordem_Separacao::Montar_Cabecalho_Report()
{
    using namespace ordem_separacao_folha;
    // First, because the rows built further down already contain the tolerance ranges.
    Carregar_Tolerancias();
    const QString ordem = vx::sqlNumber(ID_Ordem_Separacao), empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // Location, balance, supplier and delivery date are subqueries with Max, so several balance or
    // schedule records cannot multiply an item; the highest value is taken. Lot, product,
    // packaging and warehouse are inner joins, so an item lacking one of them is not printed. The
    // sold product's type is a left join: without it the subgroup reads as 0 and the ranges are
    // still printed.
    Abrir_Tabela(
        cdsPR_Ordem_Separacao_Item, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Separacao_Item"),
        QStringLiteral(
            "Select I.*, P.Codigo_Unidade, V.Descricao_Material_PV, V.Codigo_Material_no_Cliente, V.Peso_Maximo_Palete_PV,"
            " E.Descricao_Embalagem, D.Pedido_Compra_Cliente, A.Nome_Almoxarifado, L.Espessura_Lote, L.Largura_Lote, L.Comprimento_Lote,"
            " L.Descricao_Lote as Lote_Descricao, L.Observacao_Lote,"
            " (Select Max(C.Descricao_Localizacao) From CE_Lote_Saldo S, CE_Localizacao C Where S.ID_Empresa = I.ID_Empresa"
            " and S.Serie_Lote = I.Serie_Lote and S.ID_Lote = I.ID_Lote and S.ID_Almoxarifado = I.ID_Almoxarifado"
            " and S.ID_Terceiro = I.ID_Terceiro and C.ID_Localizacao = S.ID_Localizacao) as Descricao_Localizacao,"
            " V.Diametro_Interno_Min_PV, V.Diametro_Interno_Max_PV, V.Diametro_Externo_Min_PV, V.Diametro_Externo_Max_PV,"
            " TV.ID_SubGrupo_Produto,"
            " (Select Max(S.Saldo_Atual_Lote) From CE_Lote_Saldo S Where S.ID_Empresa = I.ID_Empresa and S.Serie_Lote = I.Serie_Lote"
            " and S.ID_Lote = I.ID_Lote and S.ID_Almoxarifado = I.ID_Almoxarifado and S.ID_Terceiro = I.ID_Terceiro) as Saldo_Atual_Lote,"
            " (Select Max(F.Nome_Fantasia) From PG_Terceiro F Where F.ID_Terceiro = L.ID_Fornecedor and F.ID_Empresa = I.ID_Empresa)"
            " as Fornecedor, V.Espessura_PV, V.Largura_PV, V.Comprimento_PV, V.Peso_Maximo_Rolo_PV, V.Observacao_PV,"
            " (Select Max(N.Data_para_Entrega) From VD_Pedido_Item_Entrega N Where N.ID_Pedido_Venda = I.ID_Pedido_Venda"
            " and N.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item and N.Data_Entrega_Item_PV = I.Data_Entrega_Item_PV) as Data_para_Entrega"
            " From PR_Ordem_Separacao_Item I"
            " Inner Join VD_Pedido_Item V On V.ID_Pedido_Venda = I.ID_Pedido_Venda and V.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item"
            " Inner Join VD_Pedido D On D.ID_Pedido_Venda = I.ID_Pedido_Venda"
            " Inner Join CE_Lote L On L.ID_Empresa = I.ID_Empresa and L.Serie_Lote = I.Serie_Lote and L.ID_Lote = I.ID_Lote"
            " Inner Join CE_Produto P On P.ID_Produto = L.ID_Produto"
            " Inner Join PG_Embalagem E On E.ID_Embalagem = V.ID_Embalagem"
            " Inner Join PG_Almoxarifado A On A.ID_Almoxarifado = I.ID_Almoxarifado"
            " Left Join CE_Produto PV On PV.ID_Produto = V.ID_Produto"
            " Left Join CE_Tipo_Produto TV On TV.ID_Tipo_Produto = PV.ID_Tipo_Produto"
            " Where I.ID_Ordem_Separacao = %1 and I.ID_Empresa = %2 and I.ID_Status_OS_Item = 1 Order By I.ID_Ordem_Separacao_Item")
            .arg(ordem, empresa));
    // A second, lighter reading of the active items for the table at the end of the sheet. It
    // shows the child lot (Serie_Lote_Filho, ID_Lote_Filho), whereas the item rows show the lot
    // itself.
    Abrir_Tabela(cdsPR_Ordem_Separacao_Summary, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Separacao"),
                 QStringLiteral("Select I.ID_Ordem_Separacao_Item as Item, V.Descricao_Material_PV, V.Espessura_PV, V.Largura_PV,"
                                " V.Comprimento_PV, I.Serie_Lote_Filho, I.ID_Lote_Filho"
                                " From PR_Ordem_Separacao_Item I Inner Join VD_Pedido_Item V On V.ID_Pedido_Venda = I.ID_Pedido_Venda"
                                " and V.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item"
                                " Where I.ID_Ordem_Separacao = %1 and I.ID_Empresa = %2 and I.ID_Status_OS_Item = 1"
                                " Order By I.ID_Ordem_Separacao_Item")
                     .arg(ordem, empresa));
    // Uses the item dataset opened above and the tolerances loaded at the start, so it can't move
    // ahead of either.
    Montar_Linhas_Itens();
    // One list per printed column, each with one entry per row read. An empty description still
    // adds its entry, so the three lists keep the same length.
    QStringList itens, lotes, materiais;
    vx::ClientDataSet &t = cdsPR_Ordem_Separacao_Summary;
    for (t.first(); !t.eof(); t.next()) {
        itens << QString::number(Inteiro(t, "Item"));
        lotes << Lote(Celula(t, "Serie_Lote_Filho"), Inteiro(t, "ID_Lote_Filho"));
        materiais << Celula(t, "Descricao_Material_PV");
    }
    Definir(QStringLiteral("qrlTabela_Item"), itens.join(QLatin1Char('\n')));
    Definir(QStringLiteral("qrlTabela_Lote"), lotes.join(QLatin1Char('\n')));
    Definir(QStringLiteral("qrlTabela_Descricao"), materiais.join(QLatin1Char('\n')));

    // Besides returning the header data, this call fills the delivery labels and sets the height
    // of the page header, so it must come before the layout even though the rest is done by
    // Definir.
    const TOrdem_de_Separacao o = Procurar_PR_Ordem_Separacao();
    Definir(QStringLiteral("lbNome_Empresa"), frmMain->Nome_Empresa_Atual);
    // A 0 means that no order was found; the sheet then receives the company name but none of the
    // order's texts.
    if (o.ID_Ordem_Separacao != 0) {
        Definir(QStringLiteral("lbRazao_Social"), o.Razao_Social);
        Definir(QStringLiteral("lbRepresentante"), QStringLiteral("Representante: ") + o.Nome_Razao_Representante);
        Definir(QStringLiteral("lbData_Emissao_PV"), QStringLiteral("Data do Pedido: ") + vx::dateTimeToStr(o.Data_Emissao_PV));
        Definir(QStringLiteral("lbData_Inclusao_OS"), QStringLiteral("Data da Separação: ") + vx::dateTimeToStr(o.Data_Inclusao_OS));
        Definir(QStringLiteral("lbObservacoes_PV"), o.Observacoes_PV);
        Definir(QStringLiteral("lbEndereco"), o.Endereco);
        Definir(QStringLiteral("lbBairro"), o.Bairro);
        Definir(QStringLiteral("lbCep_Cidade_UF"), o.Cep_Cidade_UF);
        Definir(QStringLiteral("lbTelefone"), o.Telefone);
        Definir(QStringLiteral("lbFax"), o.Fax);
        Definir(QStringLiteral("lbNumero_Ordem"), QStringLiteral("Nr.: ") + Zeros(o.ID_Ordem_Separacao, 6));
        Definir(QStringLiteral("lbPedido_Venda"), QStringLiteral("Pedido de Venda: ") + o.Numero_de_Pedido);
        Definir(QStringLiteral("lbResp_Emissao"), QStringLiteral("Resp. Emissão: ") + o.Responsavel_Emissao);
    }
}

PageModel TrptPR_Ordem_Separacao::Paginas()
{
    // The time is taken just before the layout, so that the sheet carries the moment it was issued
    // and not the moment its data was loaded. An order without active items gives no pages, as set
    // in the constructor.
    emissao_ = vx::now();
    return rptOrdem_Separacao.layout();
}

void TrptPR_Ordem_Separacao::Visualizar()
{
    emissao_ = vx::now();
    preview(rptOrdem_Separacao, owner_);
}

// ---- The pending items ----

namespace ordem_separacao_pendente {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

// Item numbers use two digits: 7 gives 07, and 123 stays as it is.
QString Zeros2(qint64 n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

} // namespace ordem_separacao_pendente

// Opens the list and builds the whole layout at once. Company and user are read from the main
// window here and stay as they are for the life of the object; the issue time is set on each run.
TrptPR_Ordem_Separacao_Pendente::TrptPR_Ordem_Separacao_Pendente(QWidget *owner)
    : owner_(owner), empresa_(frmMain->Nome_Empresa_Atual), usuario_(Retornar_Descricao_Entidade(frmMain->Entidade_Atual)),
      rows_(cdsPR_Ordem_Separacao)
{
    using namespace ordem_separacao_pendente;
    // Takes items in status 1 whose order is in status 2. The delivery schedule is an inner join
    // on order, item and date, so an item whose date has no schedule record does not appear in the
    // list.
    Abrir_Tabela(cdsPR_Ordem_Separacao, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Separacao"),
                 QStringLiteral("Select I.ID_Ordem_Separacao, I.ID_Ordem_Separacao_Item, T.Nome_Fantasia, I.ID_Pedido_Venda,"
                                " I.ID_Pedido_Venda_Item, E.Data_para_Entrega, I.Serie_Lote, I.ID_Lote, L.Descricao_Lote,"
                                " I.Quantidade_Solicitada, I.Qtde_Pecas_Solicitada, V.Descricao_Material_PV"
                                " From PR_Ordem_Separacao_Item I"
                                " Inner Join PR_Ordem_Separacao O On O.ID_Ordem_Separacao = I.ID_Ordem_Separacao"
                                " Inner Join VD_Pedido D On D.ID_Pedido_Venda = I.ID_Pedido_Venda"
                                " Inner Join PG_Terceiro T On T.ID_Terceiro = D.ID_Terceiro and T.ID_Empresa = D.ID_Empresa"
                                " Inner Join VD_Pedido_Item_Entrega E On E.ID_Pedido_Venda = I.ID_Pedido_Venda"
                                " and E.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item and E.Data_Entrega_Item_PV = I.Data_Entrega_Item_PV"
                                " Inner Join VD_Pedido_Item V On V.ID_Pedido_Venda = I.ID_Pedido_Venda"
                                " and V.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item"
                                " Inner Join CE_Lote L On L.ID_Empresa = I.ID_Empresa and L.Serie_Lote = I.Serie_Lote and L.ID_Lote = I.ID_Lote"
                                " Where I.ID_Status_OS_Item = 1 and O.ID_Status_Ordem_Separacao = 2 and O.ID_Empresa = %1"
                                " Order By I.ID_Ordem_Separacao, I.ID_Ordem_Separacao_Item")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    // Only tells the user: the construction goes on, and the report remains usable with no rows.
    if (cdsPR_Ordem_Separacao.isEmpty())
        vx::information(QStringLiteral("Não existem registros à serem impressos"));

    Report &r = qrptPR_Ordem_Separacao_Pendente;
    r.setTitle(QStringLiteral("Relatório de Ordens de Separação Pendentes"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(10, 8, 10, 8));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();
    Band &cab = r.pageHeader();
    cab.setHeight(16);
    cab.addText(QStringLiteral("lbNome_Empresa"), {0, 1, largura, 6}).setFontSize(11).setBold(true).setExpression(
        [this](const ReportContext &) { return QVariant(empresa_); });
    cab.addText(QStringLiteral("qrlTitulo"), {0, 8, largura, 6}, QStringLiteral("Relatório de Ordens de Separação Pendentes"))
        .setFontSize(11)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    // Reads a number from the row's text; an empty or unreadable one becomes 0, so the composed
    // columns below still print.
    const auto inteiro = [](const ReportContext &c, const char *campo) {
        return vx::strToIntDef(c.text(QString::fromLatin1(campo)).trimmed(), 0);
    };
    // OS, PV and Lote are composed by their functions from several fields, since the query has no
    // columns by those names. The first seven widths add up to 212 mm, and the last column takes
    // what is left less 8, so a changed width means changing the 212 too. The sums below use
    // positions 5 and 6.
    const std::vector<ListingColumn> colunas = {
        {QStringLiteral("OS"), QStringLiteral("O.S."), 18, Qt::AlignLeft, QString(),
         [inteiro](const ReportContext &c) {
             // Order 45, item 3 prints as 45/03; the order number itself is not padded.
             return QVariant(QString::number(inteiro(c, "ID_Ordem_Separacao")) + QStringLiteral("/")
                             + Zeros2(inteiro(c, "ID_Ordem_Separacao_Item")));
         }},
        {QStringLiteral("Nome_Fantasia"), QStringLiteral("Cliente"), 40},
        {QStringLiteral("PV"), QStringLiteral("P.V."), 18, Qt::AlignLeft, QString(),
         [inteiro](const ReportContext &c) {
             return QVariant(QString::number(inteiro(c, "ID_Pedido_Venda")) + QStringLiteral("/") + Zeros2(inteiro(c, "ID_Pedido_Venda_Item")));
         }},
        {QStringLiteral("Data_para_Entrega"), QStringLiteral("Dt. p/ Entrega"), 24, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("Lote"), QStringLiteral("Lote"), 60, Qt::AlignLeft, QString(),
         [inteiro](const ReportContext &c) {
             // Series A, lot 123 gives A000123, followed by a space and the lot's description.
             return QVariant(c.text(QStringLiteral("Serie_Lote")).trimmed()
                             + QString::number(inteiro(c, "ID_Lote")).rightJustified(6, QLatin1Char('0')) + QStringLiteral(" ")
                             + c.text(QStringLiteral("Descricao_Lote")));
         }},
        {QStringLiteral("Quantidade_Solicitada"), QStringLiteral("Qtde. Solicitada"), 26, kDireita, QStringLiteral("#,###,##0.000")},
        {QStringLiteral("Qtde_Pecas_Solicitada"), QStringLiteral("Qtde. Peças Sol."), 26, kDireita, QStringLiteral("#,###,##0.000")},
        {QStringLiteral("Descricao_Material_PV"), QStringLiteral("Material Vendido"), largura - 212 - 8},
    };
    const std::vector<double> esquerda = addColumnBands(r, colunas, largura);
    // Left edges of the two quantity columns, which place their totals; a column inserted before
    // them shifts these positions.
    const double xQuantidade = esquerda[5], xPecas = esquerda[6];

    // Both sums are registered before the totals band, whose items refer to them by these names.
    r.addSum(QStringLiteral("totQuantidade_Solicitada"), QStringLiteral("Quantidade_Solicitada"));
    r.addSum(QStringLiteral("totQtde_Pecas_Solicitada"), QStringLiteral("Qtde_Pecas_Solicitada"));
    Band &resumo = addTotalsBand(r, largura);
    // The caption takes the 20 mm just before the quantity column and ends at its left edge.
    resumo.addText(QStringLiteral("qrlTotal"), {xQuantidade - 20, 2, 20, 4}, QStringLiteral("Total:")).setBold(true);
    addColumnTotal(resumo, QStringLiteral("qrsTotal_Quantidade_Solicitada"), QStringLiteral("totQuantidade_Solicitada"), xQuantidade,
                   colunas[5]);
    addColumnTotal(resumo, QStringLiteral("qrsTotal_Qtde_Pecas"), QStringLiteral("totQtde_Pecas_Solicitada"), xPecas, colunas[6]);

    Band &rodape = r.pageFooter();
    rodape.setHeight(7);
    rodape.setPrintOnLastPage(true);
    rodape.addHorizontalLine(QStringLiteral("qrlLinha_Rodape"), 0, 0.5, largura);
    rodape.addText(QStringLiteral("qrlData"), {0, 2, 10, 4}, QStringLiteral("Data:")).setBold(true);
    // Evaluated while the pages are laid out, not here, where emissao_ has no value yet. It reads
    // the member through this, so the object must stay at the same address after construction; the
    // same goes for the company and user texts.
    rodape.addText(QStringLiteral("qrsData_Hora"), {10, 2, 40, 4}).setExpression([this](const ReportContext &) {
        return QVariant(emissao_.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    });
    rodape.addText(QStringLiteral("qrlImpresso_Por"), {60, 2, 120, 4}).setExpression([this](const ReportContext &) {
        return QVariant(QStringLiteral("Impresso por: ") + usuario_);
    });
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 30, 2, 15, 4}, QStringLiteral("Página:")).setBold(true);
    rodape.addText(QStringLiteral("qrsPagina"), {largura - 15, 2, 15, 4}).setPageNumber(QStringLiteral("%1")).setAlignment(kDireita);
}

PageModel TrptPR_Ordem_Separacao_Pendente::Paginas()
{
    // Refreshes the time alone: the rows are those read by the constructor, so newer data needs a
    // new object.
    emissao_ = vx::now();
    return qrptPR_Ordem_Separacao_Pendente.layout();
}

void TrptPR_Ordem_Separacao_Pendente::Visualizar()
{
    // The same stamp as in Paginas, since the preview does not go through that method.
    emissao_ = vx::now();
    preview(qrptPR_Ordem_Separacao_Pendente, owner_);
}
