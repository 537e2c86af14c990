// The accounting parameters of both demo companies: the posting accounts of the demo chart, each
// company's general cost centre, taxation on actual profit, the PIS and COFINS rates, and the
// accountant's registration and the director that the ECD file names. The year's result is
// closed into the accumulated result. Company 1's row comes from an earlier data file (data
// files only insert).

#include "server/core/Database.h"

namespace vx::server {

void createDemo_Contabilidade_Parametro_Demo(Database &db)
{
    for (const auto &[empresa, centro] : {std::pair{1, 101}, std::pair{2, 301}}) {
        const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM CT_Parametro WHERE ID_Empresa = ?"), {}, {Value(qint64(empresa))});
        if (r.rows.empty() || r.rows[0][0].toInt() == 0)
            db.execute(QStringLiteral("INSERT INTO CT_Parametro (ID_Empresa) VALUES (?)"), {Value(qint64(empresa))});
        db.execute(QStringLiteral("UPDATE CT_Parametro SET ID_Centro_Custo_Geral = ? WHERE ID_Empresa = ?"), {Value(qint64(centro)), Value(qint64(empresa))});
    }
    db.execute(QStringLiteral(
        "UPDATE CT_Parametro SET ID_CT_Forma_Tributacao = 1, Percentual_PIS = 1.65, Percentual_COFINS = 7.60,"
        " ID_CContabil_Contas_a_Pagar = '21101', ID_CContabil_Contas_a_Receber = '11201',"
        " ID_CContabil_ICMS_a_Recuperar = '11401', ID_CContabil_ICMS_a_Recolher = '21201',"
        " ID_CContabil_IPI_a_Recuperar = '11402', ID_CContabil_IPI_a_Recolher = '21202',"
        " ID_CContabil_Estoque = '11302', ID_CContabil_Estoque_Em_Terceiros = '51101', ID_CContabil_CPV = '41101',"
        " ID_CContabil_Encerramento = '22101', ID_CContabil_Lucros_do_Exercicio = '22101', ID_CContabil_Prejuizos_do_Exercicio = '22101',"
        " ID_CContabil_Transf_Estoque = '11501', ID_CContabil_Frete_Sobre_Vendas = '42101', ID_CContabil_Frete_Diversos = '42101',"
        " ID_CContabil_PIS_a_Recolher = '21203', ID_CContabil_COFINS_a_Recolher = '21204',"
        " ID_CContabil_Estoque_Sobras = '11303', ID_CContabil_Estoque_Perdas = '41102', ID_CContabil_Despesas_Diversas = '42103',"
        " Contabilista_Telefone = '1132145500', Contabilista_Numero_Seq_CRC = 'SP/2019/004512',"
        " Contabilista_Data_Validade_CRC = '2027-12-31 00:00:00', Contabilista_ID_Pais = 55, Contabilista_Codigo_Estado = 35"
        " WHERE ID_Empresa IN (1, 2)"));
    // The partner who signs the group's digital books as director, and each company's NIRE.
    db.execute(QStringLiteral("UPDATE PG_Empresa SET Nome_do_Socio_Responsavel = 'Ricardo Vandrelux', CPF_do_Socio_Responsavel = '52998224725'"
                              " WHERE ID_Empresa IN (1, 2)"));
    // Company 1's NIRE is set with its tax-book terms; company 2's here.
    db.execute(QStringLiteral("UPDATE PG_Empresa SET Registro_Junta_Comercial = '35213456797' WHERE ID_Empresa = 2"));
}

} // namespace vx::server
