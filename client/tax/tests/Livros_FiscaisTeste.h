#pragma once
// What the tax book tests share: company 1 in SP with its operations, two third parties, the
// accounting years (2026 open, 2024 closed) and a book of four rows: an entry from receipt
// 5601, an inactive exit with a remark, a duplicated exit and an exit booked with alternative
// values. The session holds the book's menu items; the extended mode (behaviour 100) when asked.

#include "client/shell/tests/Paginas_Visualizadas.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/ReportPreview.h"

#include <QAbstractButton>
#include <QDomDocument>

namespace vx::test {

inline const QString kLivrosFiscaisFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel, ID_Pais, Codigo_Estado) VALUES
  (1, 'Vandrelux Aços Planos Ltda', 'Matriz', 'S', 55, 35);
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2024, 'N'), (2026, 'S');
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie) VALUES (1, 'NF', 'Nota Fiscal'), (2, 'NFe', 'Nota Fiscal Eletrônica');
INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Nome_Estado) VALUES (55, 35, 'SP', 'São Paulo'), (55, 31, 'MG', 'Minas Gerais');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Tipo_Entrada_Saida, Identificador_CFOP, Descricao_Entrada_Saida) VALUES
  (1, 1, 'S', '101', 'Venda de produção'), (1, 4, 'E', '1101', 'Compra para industrialização');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, ID_Pais, Codigo_Estado) VALUES
  (3502, 1, 'Aços Zavov Indústria e Comércio Ltda', 'Zavov Aços', 55, 35), (3002, 1, 'Metalúrgica Alfa Ltda', 'Metalúrgica Alfa', 55, 35);
INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie,
  NF_Numero, NF_Numero_Duplicacao, ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, Aliquota_ICMS,
  ID_Pais_LF, Codigo_Estado_LF, Valor_Total_NF, ICMS_Base, ICMS_Valor, Alternativo_ICMS_Base, Observacao, ID_Status_Mercadoria) VALUES
  (1, 1, 3502, NULL, 5601, 'E', '1', 45601, NULL, 2, '2026-11-25 00:00:00', '2026-11-26 10:00:00', '1.101', 4, 18.00, 55, 35,
   10500.00, 10000.00, 1800.00, NULL, NULL, 1),
  (2, 1, 3002, '1', 4951, 'S', '1', 4951, NULL, 2, '2026-11-10 14:00:00', '2026-11-10 14:00:00', '5.101', 1, 18.00, 55, 35,
   12600.00, 12000.00, 2160.00, NULL, 'Pedido do Sr. O''Brien', 2),
  (3, 1, 3002, '1', 4952, 'S', '1', 4952, 4953, 2, '2026-11-18 09:30:00', '2026-11-18 09:30:00', '5.101', 1, 18.00, 55, 35,
   6300.00, 6000.00, 1080.00, NULL, NULL, 4),
  (4, 1, 3002, '1', 16900, 'S', '1', 16900, NULL, 2, '2026-11-10 14:00:00', '2026-11-10 15:10:00', '5.101', 1, 18.00, 55, 31,
   10920.00, 10400.00, 1872.00, 9360.00, NULL, 1);
)");

class Livros_FiscaisTeste : public RegistroTeste {
protected:
    explicit Livros_FiscaisTeste(bool estendido) : RegistroTeste(kLivrosFiscaisFixture)
    {
        session.server.grant({QStringLiteral("LF_Entrada_Saida_de_Mercadorias"), QStringLiteral("LF_Integracao"),
                              QStringLiteral("LF_Status_Mercadoria")},
                             estendido ? QList<int>{100} : QList<int>{});
    }

    QStringList integracoes() { return session.server.commandTexts(QStringLiteral("processar_integracao_fiscal")); }
};

} // namespace vx::test
