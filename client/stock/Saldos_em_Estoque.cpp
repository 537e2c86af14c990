/*
 * Composes the stock-balance requests as XML, sends them and turns the replies into quantities,
 * lists or a tree. Each Montar_Pedido routine returns a document that Enviar_Pedido_Saldos sends
 * as text, and the Ler routines take the reply's text. One-lot and print replies are parsed whole,
 * while the tree of warehouses, owners, products and lots goes through Leitor_Arvore_Saldos, which
 * accepts the text in pieces and raises events as levels open and close. Quantities are read by
 * Ler_Quantidade_Saldo, for which unreadable text is 0, so a caller that must tell missing from
 * zero has to look at the text first.
 */
#include "client/stock/Saldos_em_Estoque.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/UfrmProcura_Saldos_em_Estoque.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <algorithm>

#include <QCheckBox>
#include <QXmlStreamReader>
#include <QLineEdit>

namespace {

// The document element shared by all the balance requests built here; what distinguishes one from
// another is the set of elements below it.
const QString kRaizSaldos = QStringLiteral("retornar_saldos_em_estoque");

// Yes and no flags travel as -1 and 0 in these requests; the print request's "S" is an exception
// and does not pass through here.
QString flagSaldos(bool sim)
{
    return sim ? QStringLiteral("-1") : QStringLiteral("0");
}

void adicionarNumero(QDomDocument &doc, const QString &nome, qint64 valor)
{
    Adicionar_Elemento_XML(doc, nome, QString::number(valor));
}

// The document element of a reply; null when the reply is empty or not XML.
QDomElement raizResposta(QDomDocument &doc, const QString &resposta)
{
    if (resposta.trimmed().isEmpty() || !Carregar_XML(doc, resposta))
        return {};
    return doc.documentElement();
}

// The first lot of a one-lot reply (null when there is none).
QDomElement primeiroLote(QDomDocument &doc, const QString &resposta)
{
    return raizResposta(doc, resposta)
        .firstChildElement(QStringLiteral("almoxarifado"))
        .firstChildElement(QStringLiteral("terceiro"))
        .firstChildElement(QStringLiteral("produto"))
        .firstChildElement(QStringLiteral("lote"));
}

// A missing child and an empty one both give an empty text.
QString filho(const QDomElement &e, const char *nome)
{
    return e.firstChildElement(QLatin1String(nome)).text();
}

vx::Decimal quantidade(const QDomElement &e, const char *nome)
{
    return Ler_Quantidade_Saldo(filho(e, nome));
}

// Visits direct children only, in document order. With a null parent the loop does not run, so an
// unreadable reply behaves like one without entries.
template <class F>
void paraCada(const QDomElement &pai, const char *nome, F f)
{
    for (QDomElement e = pai.firstChildElement(QLatin1String(nome)); !e.isNull(); e = e.nextSiblingElement(QLatin1String(nome)))
        f(e);
}

// The elements every filter request starts with: company, user, the group of the dialog and
// the balance bounds.
int adicionarInicioFiltro(QDomDocument &doc, const TfrmProcura_Saldos_em_Estoque &d, bool comTodasEmpresas)
{
    const int grupo = d.Grupo_Selecionado();
    adicionarNumero(doc, QStringLiteral("id_empresa"), frmMain->Empresa_Atual);
    if (comTodasEmpresas)
        Adicionar_Elemento_XML(doc, QStringLiteral("filtrar_todas_empresas"), flagSaldos(d.chkFiltrar_Todas_Empresas->isChecked()));
    adicionarNumero(doc, QStringLiteral("id_entidade"), frmMain->Entidade_Atual);
    adicionarNumero(doc, QStringLiteral("id_grupo_produto_filtrado"), grupo);
    Adicionar_Elemento_XML(doc, QStringLiteral("saldo_atual_maior_que"), vx::xmlNumber(d.edtSaldo_Atual_Maior_que->value()));
    Adicionar_Elemento_XML(doc, QStringLiteral("saldo_atual_menor_que"), vx::xmlNumber(d.edtSaldo_Atual_Menor_que->value()));
    return grupo;
}

// The dimension bounds above 0, then the pickled or oiled choice when one is made.
void adicionarMedidasEDecapado(QDomDocument &doc, const TfrmProcura_Saldos_em_Estoque &d)
{
    const std::pair<const char *, vx::DBCalcEdit *> medidas[] = {
        {"espessura_inicial", d.edtEspessura_Inicial}, {"espessura_final", d.edtEspessura_Final},
        {"largura_inicial", d.edtLargura_Inicial},     {"largura_final", d.edtLargura_Final},
        {"comprimento_inicial", d.edtComprimento_Inicial}, {"comprimento_final", d.edtComprimento_Final},
        {"base_inicial", d.edtBase_Inicial},           {"base_final", d.edtBase_Final},
        {"aba_inicial", d.edtAba_Inicial},             {"aba_final", d.edtAba_Final},
        {"abinha_inicial", d.edtAbinha_Inicial},       {"abinha_final", d.edtAbinha_Final},
        {"diametro_inicial", d.edtDiametro_Inicial},   {"diametro_final", d.edtDiametro_Final}};
    for (const auto &[nome, edit] : medidas)
        if (edit->value().sign() > 0)
            Adicionar_Elemento_XML(doc, QLatin1String(nome), vx::xmlNumber(edit->value()));
    if (const QString decapado = d.rgDecapOleado->value(); !decapado.isEmpty())
        Adicionar_Elemento_XML(doc, QStringLiteral("decapado"), decapado);
}

// The lot asked for: the series when given, the number when above 0.
void adicionarLote(QDomDocument &doc, const QString &serie, qint64 lote)
{
    if (!serie.trimmed().isEmpty())
        Adicionar_Elemento_XML(doc, QStringLiteral("serie_lote"), serie);
    if (lote >= 1)
        adicionarNumero(doc, QStringLiteral("id_lote"), lote);
}

// The group when above 0, then the ticked product types.
void adicionarGrupoETipos(QDomDocument &doc, const TfrmProcura_Saldos_em_Estoque &d, int grupo)
{
    if (grupo > 0)
        adicionarNumero(doc, QStringLiteral("id_grupo_produto"), grupo);
    if (!d.Tipos_Produto_Selecionados.trimmed().isEmpty())
        Adicionar_Elemento_XML(doc, QStringLiteral("id_tipo_produto"), d.Tipos_Produto_Selecionados);
}

// A typed text, when not blank (the element trims it).
void adicionarTexto(QDomDocument &doc, const char *nome, const QLineEdit *edit)
{
    if (!edit->text().trimmed().isEmpty())
        Adicionar_Elemento_XML(doc, QLatin1String(nome), edit->text());
}

// Zero days means no minimum, and the element is left out.
void adicionarDiasMinimos(QDomDocument &doc, const TfrmProcura_Saldos_em_Estoque &d)
{
    if (d.edtDias_Minimos_de_Permanencia->value().sign() > 0)
        Adicionar_Elemento_XML(doc, QStringLiteral("dias_minimos_de_permanencia"), vx::xmlNumber(d.edtDias_Minimos_de_Permanencia->value()));
}

void adicionarSemReserva(QDomDocument &doc, const TfrmProcura_Saldos_em_Estoque &d)
{
    Adicionar_Elemento_XML(doc, QStringLiteral("somente_materiais_sem_reserva"), flagSaldos(d.chkMaterial_Sem_Reserva->isChecked()));
}

} // namespace

// The sentence is not run here; it travels inside the filter request as the list of products to
// match. " chapa " is trimmed and becomes the pattern %chapa%, which finds the word anywhere in
// the description. A type of 0 leaves out the last condition.
QString Montar_Sentenca_Produtos_Filtrados(int ID_Grupo_Produto, const QString &Descricao_Produto, int ID_Tipo_Produto)
{
    QString sql = QStringLiteral("Select CE_Produto.ID_Produto  From CE_Produto, CE_Tipo_Produto  Where CE_Tipo_Produto.ID_Tipo_Produto = "
                                 "CE_Produto.ID_Tipo_Produto  and CE_Tipo_Produto.ID_Grupo_Produto = ")
                  + QString::number(ID_Grupo_Produto) + QStringLiteral(" and CE_Produto.Descricao_Produto like ")
                  + vx::sqlText(QLatin1Char('%') + Descricao_Produto.trimmed() + QLatin1Char('%'));
    if (ID_Tipo_Produto > 0)
        sql += QStringLiteral(" and CE_Produto.ID_Tipo_Produto = ") + QString::number(ID_Tipo_Produto);
    return sql;
}

// The full filter of the search dialog. The lot and the process type come from the origin o, the
// rest from the dialog's controls and its selected codes. Blank texts and codes below 1 send no
// element, but the warehouse list and the flags are always written.
QDomDocument Montar_Pedido_Filtro_Saldos(const TfrmProcura_Saldos_em_Estoque &d, const Origem_Filtro_Saldos &o)
{
    QDomDocument doc;
    Criar_Raiz_XML(doc, kRaizSaldos);
    const int grupo = adicionarInicioFiltro(doc, d, true);
    adicionarNumero(doc, QStringLiteral("tipo_de_processo"), o.Tipo_Processo_Chamado);
    const QString descricao = d.edtDescricao_Produto->text().trimmed();
    // Asks whether the field would show within the dialog, which stays true while the dialog
    // itself is hidden; isVisible would then be false and drop the typed description.
    if (d.edtDescricao_Produto->isVisibleTo(const_cast<TfrmProcura_Saldos_em_Estoque *>(&d)) && !descricao.isEmpty()) {
        // The type combo narrows the products only in the unproductive-materials mode; otherwise 0
        // keeps it out of the sentence.
        const int tipo = d.Somente_Materiais_Improdutivos ? int(d.dblkpTipo_Produto->keyValue().toInt()) : 0;
        Adicionar_Elemento_XML(doc, QStringLiteral("sentencao_sql_produtos_filtrados"),
                               Montar_Sentenca_Produtos_Filtrados(grupo, descricao, tipo));
    }
    Adicionar_Elemento_XML(doc, QStringLiteral("id_lista_almoxarifados"), d.ID_Lista_Almoxarifados);
    adicionarMedidasEDecapado(doc, d);
    adicionarLote(doc, o.Serie_Lote, o.ID_Lote);
    adicionarGrupoETipos(doc, d, grupo);
    if (!d.SubGrupos_Produto_Selecionados.trimmed().isEmpty())
        Adicionar_Elemento_XML(doc, QStringLiteral("id_subgrupo_produto"), d.SubGrupos_Produto_Selecionados);
    const std::pair<const char *, int> qualidades[] = {{"id_grupo_qualidade_material", d.ID_Grupo_de_Qualidade_Selecionada},
                                                       {"id_qualidade_material_subgrupo", d.ID_SubGrupo_de_Qualidade_Selecionada},
                                                       {"id_qualidade_material", d.ID_Qualidade_Selecionada}};
    for (const auto &[nome, id] : qualidades)
        if (id >= 1)
            adicionarNumero(doc, QLatin1String(nome), id);
    adicionarTexto(doc, "descricao_lote", d.edtDescricao_Lote);
    adicionarTexto(doc, "descricao_complementar_lote", d.edtDescr_Complementar_Lote);
    adicionarDiasMinimos(doc, d);
    adicionarSemReserva(doc, d);
    adicionarTexto(doc, "observacao_lote", d.edtObservacao_Lote);
    const std::pair<const char *, int> terceiros[] = {{"id_terceiro_proprietario_lote", d.ID_Terceiro_Proprietario_Lote},
                                                      {"id_terceiro_fornecedor_lote", d.ID_Terceiro_Fornecedor_Lote},
                                                      {"id_terceiro_material", d.ID_Terceiro_Material}};
    for (const auto &[nome, id] : terceiros)
        if (id >= 1)
            adicionarNumero(doc, QLatin1String(nome), id);
    adicionarTexto(doc, "numero_lote_fornecedor", d.edtNumero_Lote_Fornecedor);
    return doc;
}

// A reduced form of Montar_Pedido_Filtro_Saldos: it has no all-companies flag, process type,
// warehouse list or third parties, and of the quality codes it sends only the group and the
// quality. The lot comes from the arguments.
QDomDocument Montar_Pedido_Lista_Saldos(const TfrmProcura_Saldos_em_Estoque &d, const QString &Serie_Lote, qint64 ID_Lote)
{
    QDomDocument doc;
    Criar_Raiz_XML(doc, kRaizSaldos);
    const int grupo = adicionarInicioFiltro(doc, d, false);
    adicionarMedidasEDecapado(doc, d);
    adicionarLote(doc, Serie_Lote, ID_Lote);
    adicionarGrupoETipos(doc, d, grupo);
    if (d.ID_Grupo_de_Qualidade_Selecionada > 0)
        adicionarNumero(doc, QStringLiteral("id_grupo_qualidade_material"), d.ID_Grupo_de_Qualidade_Selecionada);
    if (d.ID_Qualidade_Selecionada > 0)
        adicionarNumero(doc, QStringLiteral("id_qualidade_material"), d.ID_Qualidade_Selecionada);
    adicionarTexto(doc, "descricao_lote", d.edtDescricao_Lote);
    adicionarDiasMinimos(doc, d);
    adicionarSemReserva(doc, d);
    return doc;
}

// Asks for the balances of one known product without the dialog, with fixed balance bounds and
// only material without reservation.
QDomDocument Montar_Pedido_Direto_Saldos(const Produto_Saldos_Direto &p, int Tipo_Processo_Chamado)
{
    QDomDocument doc;
    Criar_Raiz_XML(doc, kRaizSaldos);
    adicionarNumero(doc, QStringLiteral("id_empresa"), frmMain->Empresa_Atual);
    adicionarNumero(doc, QStringLiteral("id_entidade"), frmMain->Entidade_Atual);
    Adicionar_Elemento_XML(doc, QStringLiteral("saldo_atual_maior_que"), vx::xmlNumber(vx::Decimal::fromString(u"0.001")));
    Adicionar_Elemento_XML(doc, QStringLiteral("saldo_atual_menor_que"), vx::xmlNumber(vx::Decimal::fromString(u"9999.999")));
    adicionarNumero(doc, QStringLiteral("tipo_de_processo"), Tipo_Processo_Chamado);
    adicionarNumero(doc, QStringLiteral("id_grupo_produto"), p.ID_Grupo_Produto);
    adicionarNumero(doc, QStringLiteral("id_tipo_produto"), p.ID_Tipo_Produto);
    const std::pair<const char *, const vx::Decimal *> medidas[] = {{"espessura", &p.Espessura}, {"largura", &p.Largura},
                                                                   {"comprimento", &p.Comprimento}, {"base", &p.Base},
                                                                   {"aba", &p.Aba}, {"abinha", &p.Abinha},
                                                                   {"diametro", &p.Diametro}};
    // Each dimension is sent as a range whose two ends are equal: a thickness of 2 gives
    // "espessura_inicial" and "espessura_final" both 2. Unlike the dialog's bounds, a dimension of
    // 0 is sent as well.
    for (const auto &[nome, valor] : medidas) {
        Adicionar_Elemento_XML(doc, QLatin1String(nome) + QStringLiteral("_inicial"), vx::xmlNumber(*valor));
        Adicionar_Elemento_XML(doc, QLatin1String(nome) + QStringLiteral("_final"), vx::xmlNumber(*valor));
    }
    Adicionar_Elemento_XML(doc, QStringLiteral("decapado"), p.Decapado);
    Adicionar_Elemento_XML(doc, QStringLiteral("somente_materiais_sem_reserva"), flagSaldos(true));
    return doc;
}

// Unset optional members leave their elements out, except the company, which falls back to the
// session's. The lot's series and number are always sent, whatever their values.
QDomDocument Montar_Pedido_Saldo_Lote(const Pedido_Saldo_Lote &p)
{
    QDomDocument doc;
    Criar_Raiz_XML(doc, kRaizSaldos);
    adicionarNumero(doc, QStringLiteral("id_empresa"), p.ID_Empresa.value_or(frmMain->Empresa_Atual));
    if (p.ID_Entidade)
        adicionarNumero(doc, QStringLiteral("id_entidade"), *p.ID_Entidade);
    Adicionar_Elemento_XML(doc, QStringLiteral("saldo_atual_maior_que"), vx::xmlNumber(p.Saldo_Maior_Que));
    Adicionar_Elemento_XML(doc, QStringLiteral("saldo_atual_menor_que"), vx::xmlNumber(vx::Decimal::fromString(u"9999.999")));
    Adicionar_Elemento_XML(doc, QStringLiteral("serie_lote"), p.Serie_Lote);
    adicionarNumero(doc, QStringLiteral("id_lote"), p.ID_Lote);
    if (p.ID_Almoxarifado)
        adicionarNumero(doc, QStringLiteral("id_almoxarifado"), *p.ID_Almoxarifado);
    if (p.ID_Terceiro)
        adicionarNumero(doc, QStringLiteral("id_terceiro"), *p.ID_Terceiro);
    return doc;
}

QDomDocument Montar_Pedido_Impressao_Saldos(const QDomDocument &Pedido, const QString &Lista_de_Lotes_Selecionados)
{
    // Copies of a QDomDocument share one tree, so a deep clone is needed; adding the print
    // elements to a plain copy would also change the caller's request, which could then no longer
    // be sent for the screen.
    QDomDocument copia = Pedido.cloneNode(true).toDocument();
    Adicionar_Elemento_XML(copia, QStringLiteral("retorno_para_impressao"), QStringLiteral("S"));
    // Without a list of selected lots the element is left out, and the request keeps just the
    // filter it was built with.
    if (!Lista_de_Lotes_Selecionados.trimmed().isEmpty())
        Adicionar_Elemento_XML(copia, QStringLiteral("lista_de_lotes_selecionados"), Lista_de_Lotes_Selecionados);
    return copia;
}

// Blocks until the reply's text is back; that text may be empty, and the Ler routines accept it
// so.
QString Enviar_Pedido_Saldos(const QDomDocument &Pedido)
{
    return Enviar_Comando_SCE(Texto_Comando_XML(Pedido));
}

// Accepts a decimal comma or point: "12,345" becomes "12.345" before parsing. Every comma is
// replaced, so the text is expected without thousands separators.
vx::Decimal Ler_Quantidade_Saldo(const QString &Texto)
{
    const QString texto = Texto.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    return vx::Decimal::tryParse(texto).value_or(vx::Decimal());
}

// Gives two zeros when the reply has no lot. Retornar_Saldo_Disponivel_Lote reads the texts itself
// because it needs both to be present.
Saldo_do_Lote Ler_Saldo_Lote(const QString &Resposta)
{
    QDomDocument doc;
    const QDomElement lote = primeiroLote(doc, Resposta);
    return {quantidade(lote, "saldo_lote"), quantidade(lote, "qtde_reservada_lote")};
}

// Opens the balance window in lot-return mode; the first callback sets its inputs and the second
// copies the chosen position from its properties.
std::optional<Lote_Escolhido_Saldos> Escolher_Lote_no_Saldo(QWidget *Dono, int Tipo_Processo_Chamado)
{
    Lote_Escolhido_Saldos lote;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmSaldos_em_Estoque"), Dono,
        [&](QWidget &w) {
            w.setProperty("Retorno_de_Lote", true);
            w.setProperty("Tipo_Processo_Chamado", Tipo_Processo_Chamado);
        },
        [&](QWidget &w) {
            lote.ID_Empresa = w.property("ID_Empresa").toInt();
            lote.ID_Almoxarifado = w.property("ID_Almoxarifado").toInt();
            lote.ID_Terceiro = w.property("ID_Terceiro").toLongLong();
            lote.Serie_Lote = w.property("Serie_Lote").toString().trimmed();
            lote.ID_Lote = w.property("ID_Lote").toLongLong();
            lote.Saldo_Lote = Ler_Quantidade_Saldo(w.property("Saldo_Lote").toString());
            lote.Qtde_Reservada = Ler_Quantidade_Saldo(w.property("Qtde_Reservada").toString());
        });
    // An unset property converts to 0, so a company of 0 means that no lot was chosen.
    if (lote.ID_Empresa == 0)
        return std::nullopt;
    return lote;
}

// Balance less reserved at one position, narrowed by warehouse and owner: 10.5 in balance with
// 4.25 reserved gives 6.25. The subtraction is not cut off at 0, so a reservation above the
// balance gives a negative result.
vx::Decimal Retornar_Saldo_Disponivel_Lote(int ID_Empresa, int ID_Entidade, const QString &Serie_Lote, qint64 ID_Lote,
                                           int ID_Almoxarifado, qint64 ID_Terceiro)
{
    Pedido_Saldo_Lote pedido;
    pedido.ID_Empresa = ID_Empresa;
    pedido.ID_Entidade = ID_Entidade;
    pedido.Serie_Lote = Serie_Lote;
    pedido.ID_Lote = ID_Lote;
    pedido.ID_Almoxarifado = ID_Almoxarifado;
    pedido.ID_Terceiro = int(ID_Terceiro);
    const QString resposta = Enviar_Pedido_Saldos(Montar_Pedido_Saldo_Lote(pedido));
    QDomDocument doc;
    const QDomElement lote = primeiroLote(doc, resposta);
    const QString saldo = filho(lote, "saldo_lote").trimmed();
    const QString reservado = filho(lote, "qtde_reservada_lote").trimmed();
    // If either figure is missing, the answer is 0 and not the balance alone, which would present
    // reserved material as free.
    if (saldo.isEmpty() || reservado.isEmpty())
        return vx::Decimal();
    return Ler_Quantidade_Saldo(saldo) - Ler_Quantidade_Saldo(reservado);
}

// Counts the warehouses directly under the document element; an empty or unreadable reply gives 0.
int Contar_Almoxarifados_Saldo(const QString &Resposta)
{
    int n = 0;
    QDomDocument doc;
    paraCada(raizResposta(doc, Resposta), "almoxarifado", [&](const QDomElement &) { ++n; });
    return n;
}

std::vector<Saldo_Almoxarifado> Ler_Arvore_Saldos(const QString &Resposta)
{
    std::vector<Saldo_Almoxarifado> arvore;
    // The callbacks are given by position and must follow the order of the members of Eventos.
    // Each uses back(), which is valid because a parent's opening event comes before anything
    // inside it, so the last entry is the one still open.
    Leitor_Arvore_Saldos leitor({
        [&](const Saldo_Almoxarifado &a) { arvore.push_back(a); },
        [&](const Saldo_Terceiro &t) { arvore.back().Terceiros.push_back(t); },
        [&](Saldo_Produto &&p) { arvore.back().Terceiros.back().Produtos.push_back(std::move(p)); },
        [&](const Saldo_Terceiro &t) {
            // The closing event brings only the totals into the entry made at opening; assigning
            // the whole value would wipe out the products collected since.
            Saldo_Terceiro &terceiro = arvore.back().Terceiros.back();
            terceiro.Saldo_Terceiro = t.Saldo_Terceiro;
            terceiro.Qtde_Reservada_Terceiro = t.Qtde_Reservada_Terceiro;
        },
        [&](const Saldo_Almoxarifado &a) {
            Saldo_Almoxarifado &almox = arvore.back();
            almox.Unidade_Almoxarifado = a.Unidade_Almoxarifado;
            almox.Saldo_Almoxarifado = a.Saldo_Almoxarifado;
            almox.Qtde_Reservada_Almoxarifado = a.Qtde_Reservada_Almoxarifado;
        },
    });
    // The whole reply goes in as one piece. A malformed or cut-off reply yields an empty tree,
    // never the part gathered before the error.
    if (Resposta.trimmed().isEmpty() || !leitor.Ler(Resposta) || !leitor.Terminar())
        return {};
    return arvore;
}

// The levels of the tree below the document element; a child of a level's element is either
// the next level or one of its texts.
struct Leitor_Arvore_Saldos::Estado {
    // Each value is also the element's depth below the document element and the index into
    // Elementos and textos, so the order cannot change on its own.
    enum Nivel { Raiz, Almoxarifado, Terceiro, Produto, Lote, Comprimento };
    static constexpr const char *Elementos[] = {"", "almoxarifado", "terceiro", "produto", "lote", "comprimento"};

    Eventos eventos;
    QXmlStreamReader xml;
    // The element names open from the document element down, and how deep they follow the tree.
    std::vector<QString> abertos;
    // An unknown element does not move it, and so it can lag behind the number of open names.
    int nivel = -1; // the deepest open level (-1: none yet)
    // The texts of the open level elements, the first of each name.
    std::vector<std::pair<QString, QString>> textos[6];
    // Collects the characters since the last opening or closing tag.
    QString texto;
    bool aberto[3] = {}; // the warehouse and owner were handed out
    Saldo_Almoxarifado almoxarifado;
    // Keeps the code and name sent at opening so that the closing event repeats the same ones.
    Saldo_Terceiro terceiro;
    // Only its Lotes are used, as the store of closed lots until the product itself closes.
    Saldo_Produto produto;
    bool erro = false;

    // Linear search over the few texts of one level; a name that did not come gives an empty text,
    // which quantidade turns into 0.
    QString valor(int n, const char *nome) const
    {
        for (const auto &[chave, v] : textos[n])
            if (chave == QLatin1String(nome))
                return v;
        return {};
    }
    vx::Decimal quantidade(int n, const char *nome) const { return Ler_Quantidade_Saldo(valor(n, nome)); }

    // Reports the warehouse at most once, with the texts read so far. The code and name must
    // therefore come before the first owner in the reply; the totals may follow later, since they
    // are read at closing.
    void abrirAlmoxarifado()
    {
        if (aberto[Almoxarifado])
            return;
        aberto[Almoxarifado] = true;
        almoxarifado = {valor(Almoxarifado, "id_almoxarifado"), valor(Almoxarifado, "nome_almoxarifado"), {}, {}, {}, {}};
        eventos.Almoxarifado_Aberto(almoxarifado);
    }
    // The same rule one level down: the owner is reported when its first product starts, or at its
    // closing when it has none.
    void abrirTerceiro()
    {
        if (aberto[Terceiro])
            return;
        aberto[Terceiro] = true;
        terceiro = {valor(Terceiro, "id_terceiro"), valor(Terceiro, "razao_social_terceiro"), {}, {}, {}};
        eventos.Terceiro_Aberto(terceiro);
    }

    // Opens a level only when the element sits directly below the deepest open level and bears the
    // expected name. With a warehouse open, "terceiro" at depth 2 opens the owner level, while
    // "nome_almoxarifado" at depth 2 is left for fim to store as a text.
    void inicio(const QString &nome)
    {
        abertos.push_back(nome);
        texto.clear();
        const int profundidade = int(abertos.size()) - 1; // the document element is 0
        if (profundidade != nivel + 1 || profundidade > Comprimento || (profundidade > Raiz && nome != QLatin1String(Elementos[profundidade])))
            return;
        nivel = profundidade;
        // Drops the texts of the previous sibling, which would otherwise win, since only the first
        // text of each name is kept.
        textos[nivel].clear();
        // The parent is reported now because its first child is about to produce events of its
        // own.
        if (nivel == Terceiro)
            abrirAlmoxarifado();
        else if (nivel == Produto)
            abrirTerceiro();
        if (nivel == Almoxarifado || nivel == Terceiro)
            aberto[nivel] = false;
    }

    // The depth is taken before the name is removed. One below the open level is a text, the level
    // itself is a closing, and anything deeper belongs to an unknown element and is ignored.
    void fim()
    {
        const int profundidade = int(abertos.size()) - 1;
        const QString nome = abertos.back();
        abertos.pop_back();
        if (profundidade == nivel + 1) { // a text of the open level
            auto &lista = textos[nivel];
            // As a parsed document reads it: a text of blanks alone is none.
            if (std::none_of(lista.begin(), lista.end(), [&](const auto &t) { return t.first == nome; }))
                lista.emplace_back(nome, texto.trimmed().isEmpty() ? QString() : texto);
        } else if (profundidade == nivel) {
            // Must run before the level goes down, as it uses nivel to choose what to close.
            fecharNivel();
            --nivel;
        }
        texto.clear();
    }

    // Turns the texts gathered for the closing level into its result. Lengths wait for their lot
    // and lots for their product, while products, owners and warehouses go out as events, so no
    // more than one product's lots are held at a time.
    void fecharNivel()
    {
        switch (nivel) {
        case Almoxarifado:
            // A warehouse without owners has not been reported yet; this keeps the opening event
            // ahead of the closing one.
            abrirAlmoxarifado();
            eventos.Almoxarifado_Fechado({almoxarifado.ID_Almoxarifado, almoxarifado.Nome_Almoxarifado,
                                          valor(Almoxarifado, "unidade_almoxarifado"), quantidade(Almoxarifado, "saldo_almoxarifado"),
                                          quantidade(Almoxarifado, "qtde_reservada_almoxarifado"), {}});
            break;
        case Terceiro:
            abrirTerceiro();
            eventos.Terceiro_Fechado({terceiro.ID_Terceiro, terceiro.Razao_Social_Terceiro, quantidade(Terceiro, "saldo_terceiro"),
                                      quantidade(Terceiro, "qtde_reservada_terceiro"), {}});
            break;
        case Produto: {
            Saldo_Produto p{valor(Produto, "id_produto"), valor(Produto, "descricao_produto"), valor(Produto, "unidade_produto"),
                            quantidade(Produto, "saldo_produto"), quantidade(Produto, "qtde_reservada_produto"),
                            std::move(produto.Lotes)};
            // A vector that was moved from has no guaranteed content, so it is emptied explicitly
            // before the next product.
            produto.Lotes.clear();
            eventos.Produto(std::move(p));
            break;
        }
        case Lote: {
            Saldo_Lote_Arvore &lote = produto.Lotes.emplace_back();
            lote.Serie_Lote = valor(Lote, "serie_lote").trimmed();
            lote.ID_Lote = valor(Lote, "id_lote");
            lote.Saldo_Lote = quantidade(Lote, "saldo_lote");
            lote.Qtde_Reservada_Lote = quantidade(Lote, "qtde_reservada_lote");
            lote.ID_Qualid_Material = valor(Lote, "id_qualid_material");
            lote.Dias_no_Estoque = valor(Lote, "dias_no_estoque");
            lote.Descricao_Lote = valor(Lote, "descricao_lote");
            lote.Material_de_Terceiro = valor(Lote, "material_de_terceiro");
            lote.Fornecedor = valor(Lote, "fornecedor");
            // A missing or non-numeric text counts as 0.
            lote.Inspecao_Pendente = valor(Lote, "inspecao_pendente").trimmed().toInt();
            // Lengths close before their lot, so the list is complete here and is handed over
            // whole.
            lote.Comprimentos = std::move(comprimentos);
            comprimentos.clear();
            break;
        }
        case Comprimento:
            comprimentos.push_back({valor(Comprimento, "lote_comprimento"), valor(Comprimento, "unidade_comprimento"),
                                    quantidade(Comprimento, "saldo_comprimento")});
            break;
        default:
            break;
        }
    }

    std::vector<Saldo_Comprimento> comprimentos; // of the open lot
};

Leitor_Arvore_Saldos::Leitor_Arvore_Saldos(Eventos Eventos_do_Leitor) : e_(std::make_unique<Estado>())
{
    e_->eventos = std::move(Eventos_do_Leitor);
}

// Defined here because the unique_ptr needs the complete Estado to destroy it.
Leitor_Arvore_Saldos::~Leitor_Arvore_Saldos() = default;

// Takes the next piece of the text, which may end anywhere, even inside a tag or a value; the
// state in Estado carries over to the next call. True means no error so far, not that the document
// is complete, which is for Terminar to say. After a real error every later call returns false,
// and events already raised are not taken back.
bool Leitor_Arvore_Saldos::Ler(const QString &Pedaco)
{
    Estado &e = *e_;
    if (e.erro)
        return false;
    e.xml.addData(Pedaco);
    while (!e.xml.atEnd()) {
        switch (e.xml.readNext()) {
        case QXmlStreamReader::StartElement:
            e.inicio(e.xml.name().toString());
            break;
        case QXmlStreamReader::EndElement:
            e.fim();
            break;
        case QXmlStreamReader::Characters:
            // Appended, because the reader can deliver one text in several parts, for instance
            // across two pieces.
            e.texto += e.xml.text();
            break;
        case QXmlStreamReader::Invalid:
            if (e.xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                return true; // the rest is still to come
            e.erro = true;
            return false;
        default:
            break;
        }
    }
    return true;
}

// Call it after the last piece. A reply that stops early still carries the reader's premature-end
// error, which Ler tolerates but which gives false here.
bool Leitor_Arvore_Saldos::Terminar()
{
    return !e_->erro && e_->xml.atEnd() && !e_->xml.hasError() && e_->abertos.empty();
}

// In the print reply the lots lie directly under the document element, with the names of warehouse
// and owner repeated in each, so one pass without levels is enough. The values are listed in the
// order of the members of Lote_Impressao.
std::vector<Lote_Impressao> Ler_Lotes_Impressao(const QString &Resposta)
{
    std::vector<Lote_Impressao> lotes;
    QDomDocument doc;
    paraCada(raizResposta(doc, Resposta), "lote", [&](const QDomElement &l) {
        lotes.push_back({filho(l, "descricao_lote").trimmed(), filho(l, "data_entrada_lote").trimmed(),
                         filho(l, "dias_no_estoque").trimmed(), quantidade(l, "quantidade_lote"),
                         quantidade(l, "quantidade_reservada"), filho(l, "descricao_tipo_produto").trimmed(),
                         filho(l, "nome_terceiro").trimmed(), filho(l, "nome_almoxarifado").trimmed(), filho(l, "fornecedor").trimmed(),
                         filho(l, "lote_reserva").trimmed(), filho(l, "descricao_localizacao").trimmed(),
                         filho(l, "observacao_lote").trimmed(), filho(l, "numero_lote_fornecedor").trimmed()});
    });
    return lotes;
}

// The counterpart for a print reply by product, filled by position into Produto_Impressao. An
// empty or unreadable reply gives an empty list, the same as one without products.
std::vector<Produto_Impressao> Ler_Produtos_Impressao(const QString &Resposta)
{
    std::vector<Produto_Impressao> produtos;
    QDomDocument doc;
    paraCada(raizResposta(doc, Resposta), "produto", [&](const QDomElement &p) {
        produtos.push_back({filho(p, "descricao_produto").trimmed(), quantidade(p, "saldo_atual_produto"),
                            quantidade(p, "quantidade_reservada"), filho(p, "nome_almoxarifado").trimmed(),
                            filho(p, "nome_terceiro").trimmed()});
    });
    return produtos;
}
