// The command table's rows of the finance area (module SFI): each row gives the fixture rows, the
// request, the exact reply and what the tables hold afterwards (server/tests/commands/CommandRows.h).
// A new command of the area adds its rows here.

#include "server/tests/commands/CommandRows.h"
#include "server/tests/commands/SharedFixtures.h"

namespace {

const CommandRow FinanceRows[] = {
    {"SFI", Users, "<verificar_impressao_digital_entidade><id_entidade>3</id_entidade><senha>dedo</senha></verificar_impressao_digital_entidade>",
     "<verificar_impressao_digital_entidade><validacao_ok>N</validacao_ok></verificar_impressao_digital_entidade>"},
    {"SFI", "INSERT INTO FI_Solicitacao_Verba (ID_Empresa, ID_Resp_Assinatura, ID_Status_Solicitacao_Verba) VALUES (1, 2, 4), (1, 2, 4), (2, 2, 4);",
     "<verifica_solicitacao_verba_pendente><id_empresa>1</id_empresa><id_entidade>2</id_entidade>"
     "<id_status_solicitacao_verba>4</id_status_solicitacao_verba></verifica_solicitacao_verba_pendente>",
     "<verifica_solicitacao_verba_pendente><resultado_pesquisa>2</resultado_pesquisa></verifica_solicitacao_verba_pendente>"},
    {"SFI", "", "<select_generico_sfi><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_sfi>",
     "<select_generico_sfi><item><um>1</um></item></select_generico_sfi>"},
    {"SFI", "INSERT INTO FI_Banco (Numero_Registro_Banco, Nome_Fantasia_Banco, Disponivel) VALUES (341, 'Itaú', 'S'), "
            "(1, 'Banco do Brasil', 'S'), (33, 'Santander', 'N');",
     "<retornar_bancos/>",
     "<retornar_bancos><banco><numero_registro_banco>1</numero_registro_banco><nome_fantasia_banco>Banco do Brasil</nome_fantasia_banco></banco>"
     "<banco><numero_registro_banco>341</numero_registro_banco><nome_fantasia_banco>Itaú</nome_fantasia_banco></banco></retornar_bancos>"},
    {"SFI", "", "<retornar_bancos/>", ""},
};

} // namespace

VX_COMMAND_ROWS(FinanceRows)
