// The accounting years the tax books of the demo open on: 2025 and 2026 available, 2024 closed;
// a year another demo file already made (this one and the next, Feriados_Demo.cpp) is kept.
// Company 1's accountant and its own third party's registration, fax and e-mail, which the EFD file names, on
// rows other demo files made; the partner the Sintegra file names; the document models of the species; the
// product on which ICMS is due in a processed-goods return.

#include "server/core/Database.h"

namespace vx::server {

void createDemo_Livros_Fiscais_Demo(Database &db)
{
    for (const auto &[ano, disponivel] : {std::pair{2024, "N"}, std::pair{2025, "S"}, std::pair{2026, "S"}}) {
        const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM CT_Ano WHERE Ano = ?"), {}, {Value(qint64(ano))});
        if (r.rows.empty() || r.rows[0][0].toInt() == 0)
            db.execute(QStringLiteral("INSERT INTO CT_Ano (Ano, Disponivel) VALUES (?, ?)"), {Value(qint64(ano)), Value(disponivel)});
    }
    db.execute(QStringLiteral("UPDATE CT_Parametro SET Contabilista_Nome = 'Márcia Regina Contábil', Contabilista_CPF = '987.654.321-00',"
                              " Contabilista_CRC = 'SP-123456/O-7', Contabilista_Endereco = 'Rua Marechal Deodoro', Contabilista_Numero = 1200,"
                              " Contabilista_Complemento = 'Sala 52', Contabilista_Bairro = 'Centro',"
                              " Contabilista_EMail = 'marcia@contabilidade.example' WHERE ID_Empresa = 1"));
    db.execute(QStringLiteral("UPDATE PG_Terceiro SET Inscricao_Estadual = '110.042.490.114', DDD_Fax = '11', Telefone_Fax = '43901599', EMail = 'fiscal@vandrelux.example'"
                              " WHERE ID_Terceiro = 3001"));
    // The receipt 5601's CFOP, of its item's processing entry (901): the EFD file's C170 reads it.
    db.execute(QStringLiteral("UPDATE CO_Recebimento SET CFOPS_NF_Receb = '1.901' WHERE ID_Recebimento = 5601 AND CFOPS_NF_Receb IS NULL"));
    // The partner the Sintegra file names as its contact.
    db.execute(QStringLiteral("UPDATE PG_Empresa SET Nome_do_Socio_Responsavel = 'Ricardo Vandrelux' WHERE ID_Empresa = 1"));
    // The document models of the species the book's rows name (block C of the EFD file).
    db.execute(QStringLiteral("UPDATE PG_Especie SET Codigo_do_Modelo = '01' WHERE ID_Especie = 1"));
    db.execute(QStringLiteral("UPDATE PG_Especie SET Codigo_do_Modelo = '55' WHERE ID_Especie IN (2, 55)"));
    // The material on which ICMS is due when it comes back in a processed-goods return (receipt 5620).
    db.execute(QStringLiteral("UPDATE PG_Parametro SET ID_Produto_ICMS_Devido_Ret_Benef = 3 WHERE ID_Empresa = 1"));
}

} // namespace vx::server
