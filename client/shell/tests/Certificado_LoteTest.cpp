// The quality-certificate check of a lot for a sales-order item, and the lot whose
// certificate applies, against the in-process server.

#include "client/shell/Certificado_Lote.h"

#include "tests/support/ClientSession.h"

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Quality 30: carbon 0.10-0.20, manganese 0.30-0.60, yield strength 250-400.
// Quality 31: silicon minimum above its maximum, so one value can fail both.
// Quality 32: every limit 0 (no limits).
// Root lots are their own first parent.
const char *kCertificadoFixture = R"(
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Tipo_Pedido_Venda) VALUES (1, 1, 5, 1), (2, 1, 5, 6);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, ID_Qualidade_Material) VALUES (20, 1, 31), (21, 1, NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, ID_Qualidade_Material_PV, Emitir_Certificado) VALUES
  (1, 1, 21, 30, 'S'), (1, 2, 20, NULL, 'S'), (1, 3, 21, 30, 'N'), (1, 4, 21, 32, 'S'), (1, 5, 21, 0, 'S'), (2, 1, 21, 30, 'S');
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, Perc_Carbono_Min, Perc_Carbono_Max, Perc_Manganes_Min, Perc_Manganes_Max,
  Limite_Escoamento_Min, Limite_Escoamento_Max) VALUES (30, 0.10, 0.20, 0.30, 0.60, 250, 400);
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, Perc_Silicio_Min, Perc_Silicio_Max) VALUES (31, 0.50, 0.40);
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, Perc_Carbono_Min, Perc_Carbono_Max) VALUES (32, 0, 0);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Qualid_Material, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote) VALUES
  (1, 'A', 100, 30, 'A', 100), (1, 'A', 101, 30, 'A', 100), (1, 'A', 102, 99, 'A', 100), (1, 'A', 103, 99, 'A', 100),
  (1, 'B', 200, 30, 'B', 200), (1, 'B', 201, 30, 'B', 201), (1, 'B', 202, 30, 'B', 202),
  (1, 'C', 300, 31, 'C', 300), (1, 'C', 301, 30, 'C', 301), (1, 'C', 302, 30, 'C', 302), (1, 'C', 303, 30, 'C', 303),
  (1, 'D', 1234567, 30, 'D', 1234567), (1, 'E', 500, 30, NULL, NULL), (2, 'B', 201, 30, 'B', 201);
INSERT INTO CQ_Certificado (ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item, Perc_Carbono_Certif,
  Perc_Manganes_Certif, Perc_Silicio_Certif, Limite_Escoamento_Certif) VALUES
  (1, 'A', 100, NULL, NULL, 0.2004, 0.45, NULL, 300),
  (1, 'B', 200, 0, 0, 0.2006, 0.45, NULL, 300),
  (1, 'B', 202, 1, 1, 0.15, 0.45, NULL, 300),
  (2, 'B', 201, NULL, NULL, 0.15, 0.45, NULL, 300),
  (1, 'C', 300, NULL, NULL, NULL, NULL, 0.45, NULL),
  (1, 'C', 301, NULL, NULL, 0.25, 0.25, NULL, 300),
  (1, 'C', 302, NULL, NULL, 0.15, 0.45, NULL, 200),
  (1, 'C', 303, -1, -1, 0.0996, 0.60, NULL, 400),
  (1, 'D', 1234567, NULL, NULL, 0.15, 0.61, NULL, 300);
)";

// Expected text for a lot with no applicable certificate; it must match the function's message
// character for character, including the three exclamation marks.
const char *kSemCertificado = "Não existe Certificado de Qualidade Padrão cadastrado para o Lote que está sendo atribuído!!!";

struct Caso {
    int pedido;
    int item;
    const char *serie;
    int lote;
    const char *resultado;
};

} // namespace

TEST(CertificadoLote, Validation_FirstViolationOrEmpty)
{
    ClientSession session(QString::fromUtf8(kCertificadoFixture));
    session.server.grant({"VD_Pedido_Venda"});
    // With quality 30, yield 200 on C302 is under the minimum of 250, and manganese 0.61 on
    // D1234567 is over 0.60. C303 sits on three limits at once: carbon 0.100, manganese 0.60 and
    // yield 400. Silicon 0.45 on C300 lies below the minimum 0.50 and above the maximum 0.40, and
    // the minimum is the one reported. A certificate counts as the lot's standard one when its
    // order fields are null, 0 or -1, as on A100, B200 and C303, but not on B202, which names
    // order 1.
    const Caso casos[] = {
        {1, 1, "A", 100, ""},                                                // 0.2004 rounds to 0.200
        {1, 1, "A", 101, ""},                                                // certificate of its parent
        {1, 1, "B", 200, "Carbono (C) fora do limite máximo estabelecido"},  // 0.2006 rounds to 0.201
        {1, 1, "C", 303, ""},                                                // 0.0996 rounds to 0.100; limits inclusive
        {1, 1, "C", 301, "Carbono (C) fora do limite máximo estabelecido"},  // carbon and manganese fail: the first
        {1, 1, "C", 302, "Limite Escoamento fora do limite mínimo estabelecido"},
        {1, 1, "D", 1234567, "Manganês (Mn) fora do limite máximo estabelecido"},
        {1, 2, "C", 300, "Silício (Si) fora do limite mínimo estabelecido"}, // product's quality; min and max fail
        {1, 1, "B", 201, kSemCertificado},                                   // certificate only in another company
        {1, 1, "B", 202, kSemCertificado},                                   // only a certificate of an order
        {1, 1, "E", 500, kSemCertificado},                                   // no origin lot
        {2, 1, "B", 201, ""},                                                // processing-service order
        {1, 3, "B", 200, ""},                                                // item without certificate
        {1, 4, "B", 201, ""},                                                // quality without limits
        {1, 5, "B", 200, ""},                                                // neither item nor product quality
        {9, 9, "B", 200, ""},                                                // no such order item
    };
    // Item 2/1 has the same product, quality and certificate flag as 1/1; the order type, 6
    // instead of 1, is what lets lot B201 pass there while it lacks a certificate for order 1.
    for (const Caso &c : casos)
        EXPECT_EQ(Validar_Certificado_Qualidade_do_Lote(c.pedido, c.item, QString::fromLatin1(c.serie), c.lote),
                  QString::fromUtf8(c.resultado))
            << c.pedido << "/" << c.item << " " << c.serie << c.lote;
}

// Item 3 has Emitir_Certificado 'N'. An empty result alone would not show that the lot was left
// alone, so the commands sent to the server are counted too; lot B200 would fail on carbon if it
// were examined.
TEST(CertificadoLote, ItemWithoutCertificate_IsNeverExamined)
{
    ClientSession session(QString::fromUtf8(kCertificadoFixture));
    session.server.grant({"VD_Pedido_Venda"});
    // Drops what was recorded so far, so the count below covers just this one validation.
    session.server.clearRecords();
    EXPECT_EQ(Validar_Certificado_Qualidade_do_Lote(1, 3, QStringLiteral("B"), 200), QString());
    // ASSERT rather than EXPECT: front() on an empty list is undefined, so the test must stop here
    // if nothing was sent.
    ASSERT_EQ(session.server.commands().size(), 1u);
    EXPECT_TRUE(session.server.commands().front().input.contains(QStringLiteral("VD_Pedido_Item")));
}

TEST(CertificadoLote, OriginLot_ParentOfSameQualityElseFirstSiblingOfSameQuality)
{
    ClientSession session(QString::fromUtf8(kCertificadoFixture));
    session.server.grant({"VD_Pedido_Venda"});
    // Lot 101 and its first parent A100 both have quality 30, so the parent is the origin. The key
    // is the series followed by the number padded to six digits: 100 becomes 000100.
    EXPECT_EQ(Retornar_Lote_Origem_do_Certificado(QStringLiteral("A"), 101), QStringLiteral("A000100"));
    // Blanks around the series are ignored, and a root lot is its own origin.
    EXPECT_EQ(Retornar_Lote_Origem_do_Certificado(QStringLiteral(" A "), 100), QStringLiteral("A000100"));
    // Lot 103 has quality 99 and its parent 30, so the search moves to the lots under the same
    // parent and takes the first with 99, which is 102.
    EXPECT_EQ(Retornar_Lote_Origem_do_Certificado(QStringLiteral("A"), 103), QStringLiteral("A000102"));
    EXPECT_EQ(Retornar_Lote_Origem_do_Certificado(QStringLiteral("A"), 102), QStringLiteral("A000102"));
    // Six digits is a minimum width: a seven-digit number is kept whole.
    EXPECT_EQ(Retornar_Lote_Origem_do_Certificado(QStringLiteral("D"), 1234567), QStringLiteral("D1234567"));
    // No first parent is recorded for E500, so there is no origin, even though the lot exists.
    EXPECT_EQ(Retornar_Lote_Origem_do_Certificado(QStringLiteral("E"), 500), QString());
    EXPECT_EQ(Retornar_Lote_Origem_do_Certificado(QStringLiteral("Z"), 1), QString());
    // A quote as series finds nothing and raises no error.
    EXPECT_EQ(Retornar_Lote_Origem_do_Certificado(QStringLiteral("'"), 1), QString());
}
