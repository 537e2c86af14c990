#pragma once
// What the chart of accounts tests share: a chart for companies 1 to 3, a session granted
// the chart's menu item (and behaviour 125 unless told otherwise), and the commands sent.

#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include <QDomDocument>

namespace vx::test {

// Company 1 and 2 of one group, company 3 of none. In company 1, 42100 is a posting account
// that 42101 names as its totalling account; 42199 holds a nature and a flag no list knows.
// Company 3 keeps a code with a leading zero from before.
inline const QString kPlanoContaFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel, ID_Empresa_Grupo) VALUES
  (1, '  Vandrelux Aços Planos Ltda  ', 'Matriz', 'S', 1), (2, 'Vandrelux Filial Sul', 'Filial', 'S', 1),
  (3, 'Coligada', 'Coligada', 'S', NULL);
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil,
  Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo, ID_Conta_Totalizadora, ECD_COD_CTA_REF) VALUES
  (1, '3', 'RECEITAS', 'C', 'T', 3, NULL, NULL),
  (1, '31', 'RECEITA OPERACIONAL', 'C', 'T', 3, '3', NULL),
  (1, '31201', 'VENDA DE PRODUTOS', 'C', 'L', 3, '31', '3.01.01.01'),
  (1, '4', 'DESPESAS', 'D', 'T', 4, NULL, NULL),
  (1, '42100', 'DESPESAS COM VENDAS', 'D', 'L', 4, '4', NULL),
  (1, '42101', 'FRETES SOBRE VENDAS', 'D', 'L', 4, '42100', '3.02.01.01'),
  (1, '42199', 'CONTA ESTRANHA  ', 'X', 'Z', 4, '4', NULL),
  (2, '3', 'RECEITAS', 'C', 'T', 3, NULL, NULL),
  (2, '31201', 'VENDA DE PRODUTOS ANTIGA', 'D', 'T', 1, NULL, NULL),
  (3, '0110', 'CONTA ANTIGA', 'D', 'L', 1, NULL, NULL),
  (3, '2', 'PASSIVO', 'C', 'L', 2, NULL, NULL),
  (3, '15', 'ESTOQUES', 'D', 'L', 1, NULL, NULL),
  (3, '7', 'OUTRA', 'D', 'L', 1, NULL, NULL);
)");

class PlanoContaTeste : public RegistroTeste {
protected:
    explicit PlanoContaTeste(bool comComportamento = true, const QString &extra = {}) : RegistroTeste(kPlanoContaFixture + extra)
    {
        // The chart is kept in the head office and, spread from it, in the other companies.
        for (const qint64 empresa : {1, 2, 3})
            session.server.grant({QStringLiteral("CT_Plano_Conta"), QStringLiteral("CT_Plano_Conta_Grupo")},
                                 comComportamento ? QList<int>{125} : QList<int>{}, empresa);
    }

    // The texts of the commands sent with one of these root names, in order.
    QStringList comandos(const QStringList &nomes)
    {
        QStringList out;
        for (const RecordedCommand &c : session.server.commands()) {
            QDomDocument doc;
            if (doc.setContent(c.input) && nomes.contains(doc.documentElement().tagName()))
                out << c.input;
        }
        return out;
    }
    QStringList comandosDoPlano()
    {
        return comandos({QStringLiteral("incluir_conta_contabil_em_todas_empresas"),
                         QStringLiteral("atualizar_plano_de_contas_nas_empresas_do_grupo")});
    }
};

} // namespace vx::test
