// The stock balance tree window: node keys, texts and values from the reply, the company's own
// owner level, the lot picker's checks and outputs, the direct request, the tick boxes of
// behaviour 104, the lifecycle of the kept request and the menu's inputs.

#include "client/shell/Menu_Principal.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/UfrmProcura_Saldos_em_Estoque.h"
#include "client/stock/UfrmSaldos_em_Estoque.h"

#include "platform/widgets/WindowRegistry.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Company 1 is third party 10 (its CNPJ, stored with a leading blank); 12 is a customer of
// company 1 and 20 the other company's own record.
const QString kArvoreFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa) VALUES (1, '111'), (2, '222');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES
  (10, 1, 'Vandrelux Matriz', ' 111'), (12, 1, 'Cliente Ltda', '444'), (20, 2, 'Filial Sul', '222');
)");
const QString kCom104 = QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, "
                                       "Acesso_Permitido) VALUES (1, 5, 104, 'S');");

QString comprimentoXml(const QString &comprimento, const QString &saldo)
{
    return QStringLiteral("<comprimento><lote_comprimento>%1</lote_comprimento><unidade_comprimento>TON</unidade_comprimento>"
                          "<saldo_comprimento>%2</saldo_comprimento></comprimento>")
        .arg(comprimento, saldo);
}

QString loteXml(const QString &serie, const QString &id, const QString &saldo, const QString &reservado, const QString &qualidade,
                const QString &descricao, const QString &extra = {})
{
    return QStringLiteral("<lote><serie_lote>%1</serie_lote><id_lote>%2</id_lote><saldo_lote>%3</saldo_lote>"
                          "<qtde_reservada_lote>%4</qtde_reservada_lote><id_qualid_material>%5</id_qualid_material>"
                          "<dias_no_estoque>12</dias_no_estoque><descricao_lote>%6</descricao_lote>"
                          "<material_de_terceiro>N</material_de_terceiro><fornecedor>USI</fornecedor>%7</lote>")
        .arg(serie, id, saldo, reservado, qualidade, descricao, extra);
}

QString produtoXml(const QString &id, const QString &descricao, const QString &lotes)
{
    return QStringLiteral("<produto><id_produto>%1</id_produto><descricao_produto>%2</descricao_produto>"
                          "<unidade_produto>TON</unidade_produto><saldo_produto>1234,567</saldo_produto>"
                          "<qtde_reservada_produto>0</qtde_reservada_produto>%3</produto>")
        .arg(id, descricao, lotes);
}

QString terceiroXml(const QString &id, const QString &nome, const QString &produtos)
{
    return QStringLiteral("<terceiro><id_terceiro>%1</id_terceiro><razao_social_terceiro>%2</razao_social_terceiro>"
                          "<saldo_terceiro>1234,567</saldo_terceiro><qtde_reservada_terceiro>0</qtde_reservada_terceiro>%3</terceiro>")
        .arg(id, nome, produtos);
}

QString almoxarifadoXml(const QString &id, const QString &nome, const QString &unidade, const QString &terceiros)
{
    return QStringLiteral("<almoxarifado><id_almoxarifado>%1</id_almoxarifado><nome_almoxarifado>%2</nome_almoxarifado>"
                          "<unidade_almoxarifado>%3</unidade_almoxarifado><saldo_almoxarifado>1234,567</saldo_almoxarifado>"
                          "<qtde_reservada_almoxarifado>0</qtde_reservada_almoxarifado>%4</almoxarifado>")
        .arg(id, nome, unidade, terceiros);
}

QString resposta(const QString &almoxarifados)
{
    return QStringLiteral("<retornar_saldos_em_estoque>") + almoxarifados + QStringLiteral("</retornar_saldos_em_estoque>");
}

// Warehouse 1, customer 12, product 45, lot A000123 with a length of 3000 mm.
const QString kLoteCliente = resposta(almoxarifadoXml(
    "1", "Matéria-Prima", "TON",
    terceiroXml("12", "Cliente Ltda",
                produtoXml("45", "BOBINA 2,00 X 1200",
                           loteXml("A", "123", "1234,567", "0", "7", "A000123 BOBINA 2,00", comprimentoXml("3000", "1234,567"))))));

const QString kChaveLote = QStringLiteral("0010000012000000000045A000123 1.234,567     0,000000007");

class ArvoreSaldos : public ::testing::Test {
protected:
    ArvoreSaldos() : session(kArvoreFixture, 1, 5) {}

    // The picker opened with the direct request (no dialog), answered with the given reply.
    std::unique_ptr<TfrmSaldos_em_Estoque> abrir(const QString &respostaSaldos,
                                                 const std::function<void(TfrmSaldos_em_Estoque &)> &preparar = {})
    {
        session.server.reply("SCE", "retornar_saldos_em_estoque", respostaSaldos);
        auto w = std::make_unique<TfrmSaldos_em_Estoque>(&session.main());
        w->Retorno_de_Lote = true;
        w->Consulta_Sem_Filtro_de_Produto = true;
        if (preparar)
            preparar(*w);
        showWindow(w.get());
        return w;
    }

    static void selecionar(TfrmSaldos_em_Estoque &w, int indice)
    {
        w.tree()->clearSelection();
        if (indice >= 0)
            w.tree()->setCurrentItem(w.nodeAt(indice));
    }

    // The balance requests the stock module received.
    QStringList pedidosSaldos() const
    {
        QStringList pedidos;
        for (const RecordedCommand &c : session.server.commands())
            if (c.method == QLatin1String("Executar_SCE_COM") && c.input.startsWith(QLatin1String("<retornar_saldos_em_estoque>")))
                pedidos << c.input;
        return pedidos;
    }

    ClientSession session;
};

} // namespace

TEST_F(ArvoreSaldos, LoteDeCliente_ChavesPorNivel_EPickDoLoteEDoComprimento)
{
    auto w = abrir(kLoteCliente);
    ASSERT_TRUE(w->btnSelecionar_Lote->isVisible());
    EXPECT_EQ(w->Chaves(), QStringList({"001", "0010000012", "0010000012000000000045", kChaveLote, kChaveLote + "3000"}));
    EXPECT_EQ(kChaveLote.size(), 55);
    EXPECT_EQ(w->nodeAt(4)->text(0).left(60), QString("Comprimento: 3000 milímetros").leftJustified(60));
    const int icones[] = {9, 13, 12, 14, 10};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(TfrmSaldos_em_Estoque::Icone_do_No(w->nodeAt(i)), icones[i]) << i;

    selecionar(*w, 3);
    click(w.get(), "btnSelecionar_Lote");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(w->ID_Empresa, 1);
    EXPECT_EQ(w->ID_Almoxarifado, 1);
    EXPECT_EQ(w->ID_Terceiro, 12);
    EXPECT_EQ(w->ID_Produto, 45);
    EXPECT_EQ(w->Serie_Lote, "A");
    EXPECT_EQ(w->ID_Lote, 123);
    EXPECT_EQ(w->Saldo_Lote, vx::Decimal::fromString(u"1234.567"));
    EXPECT_TRUE(w->Qtde_Reservada.isZero());
    EXPECT_EQ(w->ID_Qualid_Material, 7);
    EXPECT_TRUE(w->Lote_Comprimento.isZero());
    EXPECT_EQ(w->property("Saldo_Lote").toString(), "1234.567");
    EXPECT_EQ(w->property("ID_Terceiro").toLongLong(), 12);
    EXPECT_EQ(w->nodeCount(), 0) << "closing empties the tree";

    auto comprimento = abrir(kLoteCliente);
    selecionar(*comprimento, 4);
    click(comprimento.get(), "btnSelecionar_Lote");
    EXPECT_EQ(comprimento->ID_Lote, 123);
    EXPECT_EQ(comprimento->Lote_Comprimento, vx::Decimal(3000));
    EXPECT_EQ(comprimento->property("Lote_Comprimento").toString(), "3000");
}

TEST_F(ArvoreSaldos, SoOProprioDono_ProdutosSobOAlmoxarifado_ComDoisDonosAmbosAparecem)
{
    const QString lote = loteXml("A", "12", "5", "1,5", "4", "A000012 BOBINA");
    auto proprio = abrir(resposta(almoxarifadoXml("3", "Estoque", "TON", terceiroXml("10", "Vandrelux Matriz", produtoXml("45", "BOBINA", lote)))));
    ASSERT_EQ(proprio->nodeCount(), 3);
    EXPECT_EQ(proprio->nodeAt(1)->parent(), proprio->nodeAt(0)) << "the product hangs from the warehouse";
    EXPECT_EQ(proprio->Chaves().at(1), "0030000010000000000045");
    EXPECT_EQ(proprio->nodeAt(1)->text(0).left(66), QString("BOBINA").leftJustified(66));
    EXPECT_EQ(proprio->nodeAt(2)->text(0).left(57), QString("A000012 BOBINA").leftJustified(56) + " ");
    selecionar(*proprio, 2);
    click(proprio.get(), "btnSelecionar_Lote");
    EXPECT_EQ(proprio->ID_Terceiro, 10);
    EXPECT_EQ(proprio->Qtde_Reservada, vx::Decimal::fromString(u"1.5"));

    auto dois = abrir(resposta(almoxarifadoXml("3", "Estoque", "TON",
                                               terceiroXml("10", "Vandrelux Matriz", produtoXml("45", "BOBINA", lote))
                                                   + terceiroXml("12", "Cliente Ltda", produtoXml("46", "CHAPA", {})))));
    ASSERT_EQ(dois->tree()->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(dois->Chaves().at(1), "0030000010");
    EXPECT_EQ(TfrmSaldos_em_Estoque::Icone_do_No(dois->nodeAt(1)), 13);
    EXPECT_EQ(dois->nodeAt(2)->text(0).left(63), QString("BOBINA").leftJustified(63));
    EXPECT_EQ(dois->nodeAt(3)->text(0).left(54), QString("A000012 BOBINA").leftJustified(53) + " ");
}

TEST_F(ArvoreSaldos, AlmoxarifadoSemUnidade_SoONomeEDonosSemTotais)
{
    auto w = abrir(resposta(almoxarifadoXml("1", "Matéria-Prima", "", terceiroXml("12", "Cliente Ltda", {}))));
    ASSERT_EQ(w->nodeCount(), 2);
    EXPECT_EQ(w->nodeAt(0)->text(0), QString("Matéria-Prima").leftJustified(90));
    EXPECT_EQ(w->nodeAt(1)->text(0), QString("Cliente Ltda").leftJustified(97));
}

// "Selecionar Lote": the node selected (-1: none), the inputs, and the message (empty: picked).
struct CasoSelecionar {
    const char *nome;
    int no;
    bool inspecao, todasEmpresas;
    const char *mensagem;
};

TEST_F(ArvoreSaldos, SelecionarLote_VerificacoesEmOrdem)
{
    // 0 warehouse 1, 1 owner 12, 2 product, 3 lot; 4 owner 20 (company 2), 5 product, 6 lot;
    // 7 warehouse 6, 8 owner 12, 9 product, 10 lot.
    const QString saldos = resposta(
        almoxarifadoXml("1", "Matéria-Prima", "TON",
                        terceiroXml("12", "Cliente Ltda", produtoXml("45", "BOBINA", loteXml("A", "123", "1", "0", "7", "A000123")))
                            + terceiroXml("20", "Filial Sul", produtoXml("45", "BOBINA", loteXml("B", "7", "1", "0", "7", "B000007"))))
        + almoxarifadoXml("6", "Expedição", "TON",
                          terceiroXml("12", "Cliente Ltda", produtoXml("45", "BOBINA", loteXml("A", "200", "1", "0", "7", "A000200")))));
    const char *lote = "O Lote precisa ser selecionado !";
    const CasoSelecionar casos[] = {
        {"nenhum", -1, false, false, lote},
        {"almoxarifado", 0, false, false, lote},
        {"dono", 1, false, false, lote},
        {"produto", 2, false, false, lote},
        {"expedição", 10, false, false, "Lotes no Almoxarifado Expedição não podem ser selecionados!"},
        {"produto na expedição", 9, false, false, "Lotes no Almoxarifado Expedição não podem ser selecionados!"},
        {"expedição em inspeção", 10, true, false, ""},
        {"outra unidade", 6, false, true, "Não é Possível Realizar Esta Operação. Lote Pertence à Outra Unidade!!!"},
        {"produto de outra unidade", 5, false, true, "Não é Possível Realizar Esta Operação. Lote Pertence à Outra Unidade!!!"},
        {"outra unidade fora do menu", 6, false, false, ""},
        {"mesma unidade pelo menu", 3, false, true, ""},
    };
    for (const CasoSelecionar &caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto w = abrir(saldos, [&](TfrmSaldos_em_Estoque &j) {
            j.Inspecao_de_Lote = caso.inspecao;
            j.Filtrar_Todas_Empresas = caso.todasEmpresas;
        });
        ASSERT_EQ(w->nodeCount(), 11);
        selecionar(*w, caso.no);
        Messages messages;
        if (*caso.mensagem)
            messages.expect(Information, caso.mensagem);
        click(w.get(), "btnSelecionar_Lote");
        messages.verify();
        if (*caso.mensagem) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->nodeCount(), 11) << "a refusal keeps the tree";
            EXPECT_EQ(w->ID_Empresa, 0);
            reject(*w);
            EXPECT_EQ(w->ID_Empresa, 0);
            EXPECT_EQ(w->property("ID_Empresa").toInt(), 0);
        } else {
            EXPECT_FALSE(w->isVisible());
            EXPECT_EQ(w->ID_Empresa, 1);
            EXPECT_EQ(w->ID_Lote, w->Serie_Lote == "B" ? 7 : (caso.no == 10 ? 200 : 123));
        }
    }
}

TEST_F(ArvoreSaldos, PedidoDireto_SemDialogo_ElementosNaOrdem)
{
    auto w = abrir(kLoteCliente, [](TfrmSaldos_em_Estoque &j) {
        j.ID_Grupo_Produto_Sugerido = 1;
        j.ID_Tipo_Produto_Sugerido = 12;
        j.Espessura_Sugerido = 2;
        j.Decapado_Sugerido = "S";
    });
    QString zeros;
    for (const char *medida : {"largura", "comprimento", "base", "aba", "abinha", "diametro"})
        zeros += QStringLiteral("<%1_inicial>0</%1_inicial><%1_final>0</%1_final>").arg(QLatin1String(medida));
    EXPECT_EQ(pedidosSaldos(),
              QStringList({"<retornar_saldos_em_estoque><id_empresa>1</id_empresa><id_entidade>5</id_entidade>"
                           "<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>9999,999</saldo_atual_menor_que>"
                           "<tipo_de_processo>0</tipo_de_processo><id_grupo_produto>1</id_grupo_produto>"
                           "<id_tipo_produto>12</id_tipo_produto><espessura_inicial>2</espessura_inicial>"
                           "<espessura_final>2</espessura_final>"
                           + zeros
                           + "<decapado>S</decapado><somente_materiais_sem_reserva>-1</somente_materiais_sem_reserva>"
                             "</retornar_saldos_em_estoque>"}));
    EXPECT_TRUE(w->XML_Filtro_Temporario.documentElement().isNull());
    EXPECT_EQ(w->nodeCount(), 5);
}

TEST_F(ArvoreSaldos, SemComportamento104_SemCaixasEColunaDe18)
{
    auto w = abrir(kLoteCliente);
    EXPECT_FALSE(w->Permitir_Impressao_da_Lista_de_Estoque);
    const QString produto = w->nodeAt(2)->text(0);
    EXPECT_EQ(produto.mid(63, 18), QString("1.234,567 TON").rightJustified(18));
    EXPECT_EQ(w->lblFornecedor->x(), 484);
    EXPECT_EQ(w->lblQuantidade_Reservada->x(), 692);
    for (int i = 0; i < w->nodeCount(); ++i)
        EXPECT_FALSE(w->nodeAt(i)->data(0, Qt::CheckStateRole).isValid()) << i;
    selecionar(*w, 3);
    pressKey(w->tree(), Qt::Key_Space);
    EXPECT_FALSE(w->nodeAt(3)->data(0, Qt::CheckStateRole).isValid());
    w->Montar_Lista_de_Lotes_Selecionados();
    EXPECT_EQ(w->Lista_de_Lotes_Selecionados, "");
}

TEST_F(ArvoreSaldos, ComComportamento104_LotesMarcadosEmOrdemDeExibicao)
{
    session.server.exec(kCom104);
    const QString saldos = resposta(almoxarifadoXml(
        "1", "Matéria-Prima", "TON",
        terceiroXml("12", "Cliente Ltda",
                    produtoXml("45", "BOBINA",
                               loteXml("A", "12", "1", "0", "7", "A000012", comprimentoXml("3000", "1"))
                                   + loteXml("B", "1234567", "1", "0", "7", "B1234567")
                                   + loteXml("C", "5", "1", "0", "7", "C000005")))));
    auto w = abrir(saldos);
    ASSERT_TRUE(w->Permitir_Impressao_da_Lista_de_Estoque);
    EXPECT_EQ(w->lblFornecedor->x(), 501);
    EXPECT_EQ(w->lblDP->x(), 539);
    EXPECT_EQ(w->lblQuantidade->x(), 590);
    EXPECT_EQ(w->lblQuantidade_Reservada->x(), 707);
    EXPECT_EQ(w->nodeAt(2)->text(0).mid(63, 20), QString("1.234,567 TON").rightJustified(20));
    // 3 lot A000012, 4 its length, 5 lot B1234567, 6 lot C000005.
    EXPECT_FALSE(w->nodeAt(2)->data(0, Qt::CheckStateRole).isValid()) << "only lots carry a tick box";
    EXPECT_FALSE(w->nodeAt(4)->data(0, Qt::CheckStateRole).isValid());
    EXPECT_EQ(w->nodeAt(5)->checkState(0), Qt::Unchecked);

    for (int i : {5, 3, 6, 6}) {
        selecionar(*w, i);
        pressKey(w->tree(), Qt::Key_Space);
    }
    EXPECT_EQ(w->nodeAt(6)->checkState(0), Qt::Unchecked) << "Space twice unticks";
    selecionar(*w, 4);
    pressKey(w->tree(), Qt::Key_Space);
    EXPECT_FALSE(w->nodeAt(4)->data(0, Qt::CheckStateRole).isValid());
    w->Montar_Lista_de_Lotes_Selecionados();
    EXPECT_EQ(w->Vetor_Lotes_Selecionados, QStringList({"A000012", "B1234567"}));
    EXPECT_EQ(w->Lista_de_Lotes_Selecionados, "A000012,B1234567");

    // The seven-digit lot comes back whole from its node, not from its text or key.
    selecionar(*w, 5);
    click(w.get(), "btnSelecionar_Lote");
    EXPECT_EQ(w->Serie_Lote, "B");
    EXPECT_EQ(w->ID_Lote, 1234567);
}

TEST_F(ArvoreSaldos, NovaProcuraCancelada_ArvoreVaziaERefrescosNaoEnviam_RespostaVaziaMantem)
{
    auto w = abrir(kLoteCliente);
    ASSERT_EQ(w->nodeCount(), 5);

    // An empty reply keeps the tree.
    session.server.reply("SCE", "retornar_saldos_em_estoque", "");
    w->Atualizar_Arvore_de_Saldos();
    EXPECT_EQ(pedidosSaldos().size(), 2);
    EXPECT_EQ(w->nodeCount(), 5);
    EXPECT_EQ(w->Chaves().at(3), kChaveLote);

    {
        Modals modals;
        modals.expect<TfrmProcura_Saldos_em_Estoque>("TfrmProcura_Saldos_em_Estoque", [](TfrmProcura_Saldos_em_Estoque &d) {
            EXPECT_TRUE(d.Somente_Materiais_Produtivos);
            reject(d);
        });
        click(w.get(), "btnFiltrar");
    }
    EXPECT_EQ(w->nodeCount(), 0);
    EXPECT_TRUE(w->XML_Input_Atual.documentElement().isNull());
    EXPECT_TRUE(w->XML_Filtro_Temporario.documentElement().isNull());
    session.server.reply("SCE", "retornar_saldos_em_estoque", kLoteCliente);
    w->Atualizar_Arvore_de_Saldos();
    EXPECT_EQ(pedidosSaldos().size(), 2) << "nothing is sent";
    EXPECT_EQ(w->nodeCount(), 0);
}

TEST_F(ArvoreSaldos, AcoesDoLote_AindaNaoDisponiveis)
{
    auto w = abrir(kLoteCliente);
    selecionar(*w, 3);
    Messages messages;
    messages.expect(Information, vx::WindowRegistry::notAvailableText())
        .expect(Information, vx::WindowRegistry::notAvailableText());
    click(w.get(), "btnMovimento");
    w->ImprimirEtiqueta1->trigger();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->nodeCount(), 5);
}

// The menu's two items open the window by name and pass their inputs as properties; the filter
// dialog opens at once in the mode they ask for and its confirmed filter builds the tree.
TEST_F(ArvoreSaldos, ItensDoMenu_PassamOsCamposComoPropriedades)
{
    session.server.exec(QStringLiteral(R"(
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-Prima'), (7, 'Improdutivos');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Aços Planos'), (7, 'Improdutivos');
INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, ID_Grupo_Produto, Descricao_SubGrupo_Produto) VALUES (1, 1, 'Chapas');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, ID_Empresa, Descricao_Tipo_Produto) VALUES
  (12, 7, 1, 1, 'Parafusos');
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, Descricao_Produto, Codigo_Unidade) VALUES
  (120, 12, 'PARAFUSO SEXTAVADO ZINCADO M12 X 40 COM PORCA E ARRUELA LISA E ARRUELA DE PRESSAO', 'PC');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote) VALUES (1, 'I', 1, 120, 'I000001 PARAFUSO');
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'I', 1, 7, 10, 40);
)"));
    const auto item = [](const char *nome) {
        for (const Item_Menu_Principal &i : Itens_Menu_Principal())
            if (QLatin1String(i.Nome) == QLatin1String(nome))
                return i;
        ADD_FAILURE() << nome;
        return Item_Menu_Principal{};
    };

    Modals modals;
    modals.expect<TfrmSaldos_em_Estoque>("TfrmSaldos_em_Estoque", [](TfrmSaldos_em_Estoque &w) {
        EXPECT_TRUE(w.Consulta_de_Materiais_Improdutivos);
        EXPECT_FALSE(w.btnSelecionar_Lote->isVisible());
        ASSERT_EQ(w.nodeCount(), 3) << "warehouse 7, product, lot (the company's own material)";
        EXPECT_EQ(w.nodeAt(1)->text(0).left(66),
                  QString("PARAFUSO SEXTAVADO ZINCADO M12 X 40 COM PORCA E ARRUELA LISA E ARRUELA").left(65) + " ")
            << "cut to 65 characters in the non-productive mode";
        EXPECT_EQ(Texto_Comando_XML(w.XML_Filtro_Temporario), Texto_Comando_XML(w.XML_Input_Atual));
        EXPECT_FALSE(w.XML_Input_Atual.documentElement().isNull());
    });
    modals.expect<TfrmProcura_Saldos_em_Estoque>("TfrmProcura_Saldos_em_Estoque", [](TfrmProcura_Saldos_em_Estoque &d) {
        EXPECT_TRUE(d.Somente_Materiais_Improdutivos);
        EXPECT_TRUE(d.Procura_Com_Saldo);
        click(&d, "btnFiltrar");
    });
    session.main().Executar_Item_Menu(item("Saldos_em_Estoque_Improdutivos"));
    modals.verify();

    modals.expect<TfrmSaldos_em_Estoque>("TfrmSaldos_em_Estoque", [](TfrmSaldos_em_Estoque &w) {
        EXPECT_FALSE(w.Consulta_de_Materiais_Improdutivos);
        EXPECT_TRUE(w.Filtrar_Todas_Empresas);
        EXPECT_EQ(w.nodeCount(), 0) << "a cancelled filter leaves the tree empty";
    });
    modals.expect<TfrmProcura_Saldos_em_Estoque>("TfrmProcura_Saldos_em_Estoque", [](TfrmProcura_Saldos_em_Estoque &d) {
        EXPECT_TRUE(d.Somente_Materiais_Produtivos);
        EXPECT_TRUE(d.Filtrar_Todas_Empresas);
        reject(d);
    });
    session.main().Executar_Item_Menu(item("Saldos_em_Estoque"));
}
