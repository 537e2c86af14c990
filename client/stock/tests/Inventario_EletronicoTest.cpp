// The reconciliation rules of the electronic inventory on one fixture, on SQLite and on
// PostgreSQL: the snapshot rows in scope, the scrap rows, found, confirmed missing and still
// missing lots, the electronic and manual-label surplus, the open inventory, and the texts of
// the lists (lot number, owner, supplier, value, location).

#include "client/stock/Inventario_Eletronico.h"

#include "server/core/Database.h"
#include "server/core/ServerCore.h"
#include "tests/support/PgCluster.h"
#include "tests/support/SchemaDatabases.h"

#include <QStringList>

#include <functional>
#include <gtest/gtest.h>

namespace {

namespace IE = Inventario_Eletronico;

// Company 1 (CNPJ 111, own record 10 written with blanks around it) and company 2 (no own
// record). Inventory 3 of company 1 started on 01/03/2024 08:00, inventory 2 closed, inventory
// 4 of company 2. Snapshot of inventory 3:
//   A000001 own lot, supplier 11, cost 10, warehouse 1, read            -> found
//   A000002 customer 12's lot, no cost, warehouses 1 and 3, read once    -> found in both
//   A000003 own, warehouse 3, location RUA A                           -> still missing
//   A000004 own, confirmed missing ("Avaria")
//   S000005 scrap (group 6), A000006 in warehouse 7, A000007 with 0      -> never missing
//   A000008 own, no supplier                                           -> still missing
// Readings without snapshot row: A000009 (first moved before the start), A000010 (first moved
// after it), A000011 (never moved), S000012 (scrap).
const char *const kInventarioFixture = R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (9, 'Grupo Aço');
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, ID_Empresa_Grupo) VALUES (1, '111', 9), (2, '222', 9);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, CNPJ_CPF) VALUES
  (10, 1, 'Própria', ' 111'), (11, 1, 'Usiminas', '333'), (12, 1, 'Cliente X', '444'), (20, 2, 'Usiminas Sul', '333');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-Prima'), (3, 'Estoque'), (7, 'Não Produtivo');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 'Chapa'), (30, 6, 9, 'Sucata');
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (1, 10), (3, 30);
INSERT INTO CE_Localizacao (ID_Localizacao, Descricao_Localizacao) VALUES (5, 'RUA A');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, ID_Fornecedor,
                     Custo_Unitario_Aquisicao) VALUES
  (1, 'A', 1, 1, 'LOTE 01', 10, 11, 10), (1, 'A', 2, 1, 'LOTE 02', 12, 11, NULL), (1, 'A', 3, 1, 'LOTE 03', 10, 11, 2.5),
  (1, 'A', 4, 1, 'LOTE 04', 10, 11, 4), (1, 'S', 5, 3, 'LOTE 05', 10, 11, 1), (1, 'A', 6, 1, 'LOTE 06', 10, 11, 1),
  (1, 'A', 7, 1, 'LOTE 07', 10, 11, 1), (1, 'A', 8, 1, 'LOTE 08', 10, NULL, 1), (1, 'A', 9, 1, 'LOTE 09', 12, 11, 3.3333),
  (1, 'A', 10, 1, 'LOTE 10', 10, 11, 1), (1, 'A', 11, 1, 'LOTE 11', 10, 11, NULL), (1, 'S', 12, 3, 'LOTE 12', 10, 11, 1),
  (2, 'B', 1, 1, 'LOTE B1', 20, 20, 1);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote) VALUES
  (1, 'A', 3, 3, 10, 5, 3), (1, 'A', 3, 1, 10, NULL, 1), (1, 'A', 9, 1, 12, 5, 1.5);
INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote) VALUES
  (1, 'A', 9, '2024-02-01 10:00:00'), (1, 'A', 9, '2024-03-05 10:00:00'), (1, 'A', 10, '2024-03-02 10:00:00'),
  (1, 'S', 12, '2024-01-01 10:00:00');
INSERT INTO CE_Inventario (ID_Inventario, ID_Empresa, Descricao_do_Inventario, Data_Inicial, Data_Final) VALUES
  (2, 1, 'Antigo', '2023-01-01 08:00:00', '2023-01-05 18:00:00'), (3, 1, 'Atual', '2024-03-01 08:00:00', NULL),
  (4, 2, 'Filial', '2024-03-01 08:00:00', NULL);
INSERT INTO CE_Inventario_Saldo (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Inventario) VALUES
  (3, 1, 'A', 1, 1, 10, 2), (3, 1, 'A', 2, 1, 12, 1.5), (3, 1, 'A', 2, 3, 12, 0.5), (3, 1, 'A', 3, 3, 10, 3),
  (3, 1, 'A', 4, 3, 10, 1), (3, 1, 'S', 5, 3, 10, 0.5), (3, 1, 'A', 6, 7, 10, 5), (3, 1, 'A', 7, 3, 10, 0),
  (3, 1, 'A', 8, 3, 10, 2), (4, 2, 'B', 1, 1, 20, 2);
INSERT INTO CE_Inventario_Item (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Quantidade, Codigo_de_Barras) VALUES
  (3, 1, 'A', 1, 2, 'A000001'), (3, 1, 'A', 2, 1.5, 'A000002'), (3, 1, 'A', 9, 1.5, 'A000009'), (3, 1, 'A', 10, 1, 'A000010'),
  (3, 1, 'A', 11, 4, 'A000011'), (3, 1, 'S', 12, 1, 'S000012'), (2, 1, 'A', 3, 3, 'A000003');
INSERT INTO CE_Inventario_Item_Nao_Encontrado (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Justificativa) VALUES
  (3, 1, 'A', 4, 'Avaria');
INSERT INTO CE_Inventario_Sobras_Manuais (ID_Inventario, Numero_Etiqueta_Manual, Numero_do_Lote, Descricao_do_Lote,
                                          Quantidade_Encontrada, Localizacao_Atual, Observacao, ID_Resp_Lancamento) VALUES
  (3, 7, 'A000099', 'SEM ETIQUETA', 1.25, 'RUA B', 'Achada no pátio', 4);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (4, 'Ana', 'ana');
)";

// One column of a result, row by row.
QStringList colunaDe(const vx::OpenResult &r, const QString &nome)
{
    // Names are compared without regard to case because PostgreSQL folds unquoted column names to
    // lower case, while the tests ask for them as the queries spell them. If two columns share a
    // name, the last one wins.
    int indice = -1;
    for (int i = 0; i < int(r.fields.size()); ++i)
        if (r.fields[std::size_t(i)].name.compare(nome, Qt::CaseInsensitive) == 0)
            indice = i;
    QStringList valores;
    // ADD_FAILURE is used because the fatal assertions of GoogleTest cannot stand in a function
    // that returns a value. It also makes a misspelt column fail where the expected list happens
    // to be empty.
    if (indice < 0) {
        ADD_FAILURE() << "no column " << nome.toStdString();
        return valores;
    }
    // A NULL becomes "~" so that it can be told from an empty text: a missing value and a blank
    // location are different results in the lists below.
    for (const vx::Row &row : r.rows)
        valores << (row[std::size_t(indice)].isNull() ? QStringLiteral("~") : row[std::size_t(indice)].toString());
    return valores;
}

// The test on each backend, on the inventory fixture.
void emCadaBanco(const std::function<void(vx::server::ServerCore &)> &teste)
{
    // The fixture goes in before the test body on each backend, so a body can count on its rows
    // and may add its own.
    vx::test::onEachBackend([&](vx::server::ServerCore &core) {
        core.applyDdl(QString::fromUtf8(kInventarioFixture));
        teste(core);
    });
}

QString listaDoInventario3(const QString &condicao, bool fornecedor = false)
{
    // The order by series, lot and warehouse is part of what is tested, since the lists are
    // compared position by position. It puts S000005 after the A lots and gives a lot held in two
    // warehouses two neighbouring entries.
    IE::Lista_Saldo lista;
    lista.Inventario = IE::Inventario(3);
    lista.ID_Empresa = 1;
    lista.Condicao = condicao;
    lista.Com_Fornecedor = fornecedor;
    lista.Ordem = QStringLiteral("S.Serie_Lote, S.ID_Lote, S.ID_Almoxarifado");
    return IE::Sql_Lista_Saldo(lista);
}

TEST(InventarioEletronicoNocoes, CadaNocaoSobreOMesmoInventario)
{
    struct Caso {
        const char *nome;
        QString condicao;
        bool fornecedor;
        QStringList lotes;
    };
    // Within the scope, the three outcomes split the rows without overlap: 3 found + 1 confirmed
    // missing + 2 still missing = 6. A change to one condition that breaks this sum leaves a lot
    // in two lists or in none. A000003 was read in inventory 2, which must not make it found in
    // inventory 3. Asking for the supplier drops A000008, which has none.
    const Caso casos[] = {
        {"every snapshot row", QString(), false,
         {"A000001", "A000002", "A000002", "A000003", "A000004", "A000006", "A000007", "A000008", "S000005"}},
        {"in scope: no scrap, no warehouse 7, no zero", IE::Saldo_no_Escopo(), false,
         {"A000001", "A000002", "A000002", "A000003", "A000004", "A000008"}},
        {"scrap sheet", IE::Saldo_Sucata(), false, {"S000005"}},
        {"found in any warehouse", IE::Encontrado(), false, {"A000001", "A000002", "A000002"}},
        {"confirmed missing", IE::Confirmado_Nao_Encontrado(), false, {"A000004"}},
        {"still missing", IE::Ainda_Nao_Encontrado(), false, {"A000003", "A000008"}},
        {"still missing, with supplier", IE::Ainda_Nao_Encontrado(), true, {"A000003"}},
    };
    emCadaBanco([&](vx::server::ServerCore &core) {
        for (const Caso &c : casos) {
            // The trace names the case, since one loop runs them all and the line of the failure
            // would be the same.
            SCOPED_TRACE(c.nome);
            const QString sql = listaDoInventario3(c.condicao, c.fornecedor);
            EXPECT_EQ(colunaDe(core.select(sql), QStringLiteral("Numero_de_Lote")), c.lotes) << sql.toStdString();
        }
    });
}

TEST(InventarioEletronicoNocoes, TextosDasListas_ProprietarioFornecedorValorLocalizacao)
{
    emCadaBanco([](vx::server::ServerCore &core) {
        IE::Lista_Saldo lista;
        lista.Inventario = IE::Inventario(3);
        lista.ID_Empresa = 1;
        // And binds before Or, so this picks A000002 and A000003 in warehouse 3, plus lot 1. The
        // bare Or at the end also requires the condition to be bracketed when it joins the
        // inventory and company filters; otherwise lot 1 would be accepted outside them.
        lista.Condicao = QStringLiteral("S.ID_Lote In (1, 2, 3) And S.ID_Almoxarifado <> 1 Or S.ID_Lote = 1");
        // An extra column may use the aliases S (snapshot row) and L (lot) of the generated query,
        // so renaming them there breaks callers such as this one.
        lista.Colunas_Extras = QStringLiteral("Round(S.Saldo_Inventario * IsNull(L.Custo_Unitario_Aquisicao, 0), 2) as Arredondado");
        lista.Ordem = QStringLiteral("S.ID_Lote");
        const vx::OpenResult r = core.select(IE::Sql_Lista_Saldo(lista));
        // A000001 is the company's own (the group's name), A000002 a customer's.
        EXPECT_EQ(colunaDe(r, QStringLiteral("Proprietario_do_Lote")), QStringList({"Grupo Aço", "Cliente X", "Grupo Aço"}));
        EXPECT_EQ(colunaDe(r, QStringLiteral("Fornecedor_do_Lote")), QStringList({"Usiminas", "Usiminas", "Usiminas"}));
        // Snapshot balance times unit cost: 2 x 10 = 20 and 3 x 2.5 = 7.5. A000002 has no cost, so
        // its value stays NULL rather than zero.
        EXPECT_EQ(colunaDe(r, QStringLiteral("Valor_Atual")), QStringList({"20", "~", "7.5"}));
        // The same product with the missing cost taken as 0, so A000002 gives 0 here instead of
        // NULL.
        EXPECT_EQ(colunaDe(r, QStringLiteral("Arredondado")), QStringList({"20", "0", "7.5"}));
        // The location belongs to a balance in one warehouse. A000003 also has a balance in
        // warehouse 1 without location, and that must neither replace RUA A nor double the row.
        // The first two lots have no balance row and give an empty text, not NULL.
        EXPECT_EQ(colunaDe(r, QStringLiteral("Descr_Localizacao")), QStringList({"", "", "RUA A"}));
        EXPECT_EQ(colunaDe(r, QStringLiteral("Nome_Almoxarifado")), QStringList({"Matéria-Prima", "Estoque", "Estoque"}));

        // Inventory, company and order stay from the first query; only the condition, the form of
        // the value and the extra column change.
        lista.Condicao = IE::Confirmado_Nao_Encontrado();
        lista.Forma_Valor = IE::Valor::Arredondado;
        // Justificativa() is a bare SQL expression, so the caller has to add the column name.
        lista.Colunas_Extras = IE::Justificativa() + QStringLiteral(" as Justificativa");
        EXPECT_EQ(colunaDe(core.select(IE::Sql_Lista_Saldo(lista)), QStringLiteral("Justificativa")), QStringList({"Avaria"}));
    });
}

TEST(InventarioEletronicoNocoes, EmpresaSemRegistroProprio_NenhumaLista)
{
    emCadaBanco([](vx::server::ServerCore &core) {
        // Proves that inventory 4 does have a snapshot row, so the empty lists below come from the
        // company and not from a lack of data. Company 2 has CNPJ 222, and its one third party has
        // 333.
        EXPECT_EQ(core.select(QStringLiteral("Select Count(*) From CE_Inventario_Saldo Where ID_Inventario = 4")).rows[0][0].toInt(), 1);
        IE::Lista_Saldo lista;
        lista.Inventario = IE::Inventario(4);
        lista.ID_Empresa = 2;
        EXPECT_TRUE(core.select(IE::Sql_Lista_Saldo(lista)).rows.empty());
        // Tried with a condition as well, since a lot without readings, as here, would otherwise
        // count as still missing.
        lista.Condicao = IE::Ainda_Nao_Encontrado();
        EXPECT_TRUE(core.select(IE::Sql_Lista_Saldo(lista)).rows.empty());
    });
}

TEST(InventarioEletronicoNocoes, SobraEletronica_SoLotesQueJaTinhamMovidoAntesDoInicio)
{
    emCadaBanco([](vx::server::ServerCore &core) {
        // The open inventory is passed as an SQL expression in place of a fixed number, so this
        // also checks that it can be nested in the larger query. For company 1 it gives 3.
        const vx::OpenResult r = core.select(IE::Sql_Sobras_Eletronicas(IE::Inventario_Aberto(1), 1));
        // A000010 first moved after the start; S000012 is scrap; read snapshot lots are found.
        EXPECT_EQ(colunaDe(r, QStringLiteral("Numero_do_Lote")), QStringList({"A000009", "A000011"}));
        // An own lot shows the name of the company's own record here, not the name of the group as
        // in the snapshot lists.
        EXPECT_EQ(colunaDe(r, QStringLiteral("Proprietario_do_Lote")), QStringList({"Cliente X", "Própria"}));
        EXPECT_EQ(colunaDe(r, QStringLiteral("Custo_Unitario_Aquisicao")), QStringList({"3.3333", "0"}));
        // Rounded to two places: 1.5 x 3.3333 = 4.99995 gives 5. The missing cost of A000011
        // counts as 0, unlike the NULL of Valor_Atual.
        EXPECT_EQ(colunaDe(r, QStringLiteral("Valor_Total")), QStringList({"5", "0"}));
        // The quantities come from the readings, as these lots have no snapshot row to take a
        // balance from.
        EXPECT_EQ(colunaDe(r, QStringLiteral("Quantidade_Encontrada")), QStringList({"1.5", "4"}));
        EXPECT_EQ(colunaDe(r, QStringLiteral("Localizacao_Atual")), QStringList({"RUA A", ""}));
        // Inventory 3 belongs to company 1; asked for with company 2 it must give nothing, so the
        // inventory number alone does not select the rows.
        EXPECT_TRUE(core.select(IE::Sql_Sobras_Eletronicas(IE::Inventario(3), 2)).rows.empty());
    });
}

TEST(InventarioEletronicoNocoes, SobrasManuais_InventarioAbertoEContagem)
{
    emCadaBanco([](vx::server::ServerCore &core) {
        const vx::OpenResult r = core.select(IE::Sql_Sobras_Manuais(IE::Inventario(3), 1));
        EXPECT_EQ(colunaDe(r, QStringLiteral("Numero_Etiqueta_Manual")), QStringList({"7"}));
        EXPECT_EQ(colunaDe(r, QStringLiteral("Observacao")), QStringList({"Achada no pátio"}));
        // The description of the entity, "Ana", and not its login, "ana".
        EXPECT_EQ(colunaDe(r, QStringLiteral("Responsavel")), QStringList({"Ana"}));
        // The manual surplus rows are inserted without a company, yet the wrong company still gets
        // an empty list.
        EXPECT_TRUE(core.select(IE::Sql_Sobras_Manuais(IE::Inventario(3), 2)).rows.empty());

        // Inventory 2 has a final date and 4 belongs to the other company, which leaves 3.
        EXPECT_EQ(core.select(QStringLiteral("Select ") + IE::Inventario_Aberto(1)).rows[0][0].toInt(), 3);
        EXPECT_EQ(core.select(IE::Sql_Inventarios_Nao_Finalizados(1)).rows[0][0].toInt(), 1);
        // Inserted with neither initial nor final date, it still counts as not finished: company 2
        // goes from inventory 4 alone to 4 and 9. The row comes after the checks on company 1 and
        // does not touch them.
        core.applyDdl(QStringLiteral("INSERT INTO CE_Inventario (ID_Inventario, ID_Empresa) VALUES (9, 2);"));
        EXPECT_EQ(core.select(IE::Sql_Inventarios_Nao_Finalizados(2)).rows[0][0].toInt(), 2);
    });
}

TEST(InventarioEletronicoNocoes, NumeroDeLote_SeisDigitos_OuInteiro)
{
    emCadaBanco([](vx::server::ServerCore &core) {
        // The arguments are SQL fragments, not values, so the series carries its own quotes.
        // Passing both to a single arg call keeps a percent sign inside one fragment from being
        // taken as a place marker for the other.
        const vx::OpenResult r = core.select(QStringLiteral("Select %1, %2")
                                                 .arg(IE::Numero_de_Lote(QStringLiteral("'A '"), QStringLiteral("123")),
                                                      IE::Numero_de_Lote(QStringLiteral("'B'"), QStringLiteral("1234567"))));
        // The blank after the series is removed and the number filled to six digits.
        EXPECT_EQ(r.rows[0][0].toString(), "A000123");
        // Seven digits are kept whole: cutting to six would give two different lots the same
        // number.
        EXPECT_EQ(r.rows[0][1].toString(), "B1234567");
    });
}

} // namespace
