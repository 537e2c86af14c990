/*
 * Helpers around a receipt's lines that work in two ways: direct selects whose text reply is
 * turned into a number, and small XML commands that leave the recalculation to the server.
 * Zerar_Valor_Informado_Linha combines a dataset write with such a command, in that order.
 */
#include "client/purchasing/Linha_Recebimento.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"

#include <QDomDocument>

int Proximo_Item_Recebimento(int ID_Recebimento)
{
    const Vetor_Dinamico_Padrao ultimo = Select_Generico_Linha_SCO(
        QStringLiteral("Select Max(ID_Recebimento_Item)  From CO_Recebimento_Item  Where ID_Recebimento = ") + vx::sqlNumber(ID_Recebimento));
    return int(vx::strToIntDef(ultimo.value(0).trimmed(), 0)) + 1;
}

bool Recebimento_Tem_Item_da_Empresa(int ID_Recebimento, int ID_Empresa)
{
    return vx::strToIntDef(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Recebimento_Item  Where ID_Recebimento = %1"
                                                                    "    and ID_Empresa = %2")
                                                         .arg(vx::sqlNumber(ID_Recebimento), vx::sqlNumber(ID_Empresa)))
                               .trimmed(),
                           0)
           > 0;
}

void Enviar_Empresa_Recebimento(int ID_Empresa, int ID_Recebimento)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_empresa_recebimento"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(ID_Empresa));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_recebimento"), QString::number(ID_Recebimento));
    // Indent -1 writes the XML without any added whitespace or line breaks.
    Enviar_Comando_SCO(comando.toString(-1));
}

bool Zerar_Valor_Informado_Linha(vx::ClientDataSet &Linhas, int ID_Recebimento)
{
    // This acts on the dataset's current record, so the caller must already be positioned on the
    // line.
    Linhas.edit();
    Linhas.fieldByName(QStringLiteral("Valor_Mercadoria_Informado"))->setAsFloat(0);
    Linhas.post();
    // No error is tolerated; on a refusal the pending zero is dropped and the totals command is
    // not sent.
    if (Linhas.applyUpdates(0) > 0) {
        Linhas.cancelUpdates();
        vx::information(QStringLiteral("Erro ao zerar o valor da mercadoria"));
        return false;
    }
    // The totals are requested only after the zero is stored, otherwise they would still include
    // the old value.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_totais_co_recebimento"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_recebimento"), QString::number(ID_Recebimento));
    Enviar_Comando_SCO(comando.toString(-1));
    return true;
}
