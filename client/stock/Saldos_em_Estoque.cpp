#include "client/stock/Saldos_em_Estoque.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/UfrmProcura_Saldos_em_Estoque.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

const QString kRaizSaldos = QStringLiteral("retornar_saldos_em_estoque");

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

QString filho(const QDomElement &e, const char *nome)
{
    return e.firstChildElement(QLatin1String(nome)).text();
}

vx::Decimal quantidade(const QDomElement &e, const char *nome)
{
    return Ler_Quantidade_Saldo(filho(e, nome));
}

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

QDomDocument Montar_Pedido_Filtro_Saldos(const TfrmProcura_Saldos_em_Estoque &d, const Origem_Filtro_Saldos &o)
{
    QDomDocument doc;
    Criar_Raiz_XML(doc, kRaizSaldos);
    const int grupo = adicionarInicioFiltro(doc, d, true);
    adicionarNumero(doc, QStringLiteral("tipo_de_processo"), o.Tipo_Processo_Chamado);
    const QString descricao = d.edtDescricao_Produto->text().trimmed();
    if (d.edtDescricao_Produto->isVisibleTo(const_cast<TfrmProcura_Saldos_em_Estoque *>(&d)) && !descricao.isEmpty()) {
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
    for (const auto &[nome, valor] : medidas) {
        Adicionar_Elemento_XML(doc, QLatin1String(nome) + QStringLiteral("_inicial"), vx::xmlNumber(*valor));
        Adicionar_Elemento_XML(doc, QLatin1String(nome) + QStringLiteral("_final"), vx::xmlNumber(*valor));
    }
    Adicionar_Elemento_XML(doc, QStringLiteral("decapado"), p.Decapado);
    Adicionar_Elemento_XML(doc, QStringLiteral("somente_materiais_sem_reserva"), flagSaldos(true));
    return doc;
}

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
    QDomDocument copia = Pedido.cloneNode(true).toDocument();
    Adicionar_Elemento_XML(copia, QStringLiteral("retorno_para_impressao"), QStringLiteral("S"));
    if (!Lista_de_Lotes_Selecionados.trimmed().isEmpty())
        Adicionar_Elemento_XML(copia, QStringLiteral("lista_de_lotes_selecionados"), Lista_de_Lotes_Selecionados);
    return copia;
}

QString Enviar_Pedido_Saldos(const QDomDocument &Pedido)
{
    return Enviar_Comando_SCE(Texto_Comando_XML(Pedido));
}

vx::Decimal Ler_Quantidade_Saldo(const QString &Texto)
{
    const QString texto = Texto.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    return vx::Decimal::tryParse(texto).value_or(vx::Decimal());
}

Saldo_do_Lote Ler_Saldo_Lote(const QString &Resposta)
{
    QDomDocument doc;
    const QDomElement lote = primeiroLote(doc, Resposta);
    return {quantidade(lote, "saldo_lote"), quantidade(lote, "qtde_reservada_lote")};
}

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
    if (lote.ID_Empresa == 0)
        return std::nullopt;
    return lote;
}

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
    if (saldo.isEmpty() || reservado.isEmpty())
        return vx::Decimal();
    return Ler_Quantidade_Saldo(saldo) - Ler_Quantidade_Saldo(reservado);
}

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
    QDomDocument doc;
    paraCada(raizResposta(doc, Resposta), "almoxarifado", [&](const QDomElement &a) {
        Saldo_Almoxarifado &almox = arvore.emplace_back();
        almox = {filho(a, "id_almoxarifado"), filho(a, "nome_almoxarifado"), filho(a, "unidade_almoxarifado"),
                 quantidade(a, "saldo_almoxarifado"), quantidade(a, "qtde_reservada_almoxarifado"), {}};
        paraCada(a, "terceiro", [&](const QDomElement &t) {
            Saldo_Terceiro &terceiro = almox.Terceiros.emplace_back();
            terceiro = {filho(t, "id_terceiro"), filho(t, "razao_social_terceiro"), quantidade(t, "saldo_terceiro"),
                        quantidade(t, "qtde_reservada_terceiro"), {}};
            paraCada(t, "produto", [&](const QDomElement &p) {
                Saldo_Produto &produto = terceiro.Produtos.emplace_back();
                produto = {filho(p, "id_produto"), filho(p, "descricao_produto"), filho(p, "unidade_produto"),
                           quantidade(p, "saldo_produto"), quantidade(p, "qtde_reservada_produto"), {}};
                paraCada(p, "lote", [&](const QDomElement &l) {
                    Saldo_Lote_Arvore &lote = produto.Lotes.emplace_back();
                    lote.Serie_Lote = filho(l, "serie_lote").trimmed();
                    lote.ID_Lote = filho(l, "id_lote");
                    lote.Saldo_Lote = quantidade(l, "saldo_lote");
                    lote.Qtde_Reservada_Lote = quantidade(l, "qtde_reservada_lote");
                    lote.ID_Qualid_Material = filho(l, "id_qualid_material");
                    lote.Dias_no_Estoque = filho(l, "dias_no_estoque");
                    lote.Descricao_Lote = filho(l, "descricao_lote");
                    lote.Material_de_Terceiro = filho(l, "material_de_terceiro");
                    lote.Fornecedor = filho(l, "fornecedor");
                    lote.Inspecao_Pendente = filho(l, "inspecao_pendente").trimmed().toInt();
                    paraCada(l, "comprimento", [&](const QDomElement &c) {
                        lote.Comprimentos.push_back({filho(c, "lote_comprimento"), filho(c, "unidade_comprimento"),
                                                     quantidade(c, "saldo_comprimento")});
                    });
                });
            });
        });
    });
    return arvore;
}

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
