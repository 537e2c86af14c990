// Changes of an approved sales order (status 9) from the item window: which approval levels
// the change of the item, its delivery dates or its lengths sends the order back to, the
// reason and the change record (shared with the order header, Alteracao_PV_Aprovado.h), and
// the notice to the people responsible when the material sold changes.

#include "client/sales/Alteracao_PV_Aprovado.h"
#include "client/sales/UfrmVD_Pedido_Venda_Item.h"

#include "client/shell/EMail.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTextEdit>

namespace {

// The fields of the item whose change is a change of the material sold.
constexpr const char *kAlteracaoCamposEspecificacao[] = {
    "ID_Produto", "Descricao_Material_PV", "Espessura_PV", "Largura_PV", "Comprimento_PV", "Base_PV", "Aba_PV", "Abinha_PV",
    "Diametro_PV", "Espessura_Maximo_PV", "Espessura_Minimo_PV", "Largura_Maximo_PV", "Largura_Minimo_PV", "Comprimento_Maximo_PV",
    "Comprimento_Minimo_PV", "Base_Maximo_PV", "Base_Minimo_PV", "Aba_Maximo_PV", "Aba_Minimo_PV", "Abinha_Maximo_PV",
    "Abinha_Minimo_PV", "Diametro_Maximo_PV", "Diametro_Minimo_PV", "Ondulacao_PV", "Rebarba_PV", "Superficie_Item_PV",
    "Dureza_Item_PV", "Lim_Escoamento_PV", "Lim_Resistencia_PV", "Perc_Alongamento_PV", "Embutimento_Item_PV", "Perc_Carbono_PV",
    "Perc_Manganes_PV", "Cod_Tipo_Revestimento", "Revest_Espessura_Camada_PV", "ID_Tipo_Acabamento", "ID_Grau_Estampagem",
    "ID_Embalagem", "Diametro_Interno_Min_PV", "Diametro_Interno_Max_PV", "Diametro_Externo_Min_PV", "Diametro_Externo_Max_PV",
    "Peso_Maximo_Rolo_PV", "Peso_Maximo_Palete_PV", "Qtde_Pecas_Item_PV", "Faturamento_por_Pecas", "Empeno_Lateral_PV",
    "Perc_Silicio_PV", "Perc_Fosforo_PV", "Perc_Enxofre_PV", "Perc_Aluminio_PV", "Perc_Niobio_PV", "Emitir_Certificado",
    "ID_Produto_Fat_Transferencia", "Peso_Minimo_Rolo_PV"};

// The order of these names is a contract: Guardar_Especificacoes_Atuais and
// Verificar_Alteracao_de_Especificacoes pair them by position with their own lists of members and
// loop to 7. A dimension added or moved here has to be added or moved in both.
constexpr const char *kAlteracaoDimensoes[] = {"Espessura_PV", "Largura_PV", "Comprimento_PV", "Base_PV", "Aba_PV", "Abinha_PV",
                                               "Diametro_PV"};

// Digits of a number with leading zeros.
QString alteracaoZeros(int numero, int digitos) { return QStringLiteral("%1").arg(numero, digitos, 10, QLatin1Char('0')); }

} // namespace

// Takes the snapshot that Verificar_Alteracao_de_Especificacoes compares at save time, so it has
// to run once the item is in edit and before the user changes a value. Outside editing it leaves
// the earlier snapshot as it was.
void TfrmVD_Pedido_Venda_Item::Guardar_Especificacoes_Atuais()
{
    if (!Editando())
        return;
    vx::Decimal *destinos[] = {&Espessura_PV_Atual, &Largura_PV_Atual, &Comprimento_PV_Atual, &Base_PV_Atual,
                               &Aba_PV_Atual,       &Abinha_PV_Atual,  &Diametro_PV_Atual};
    // A null dimension is stored as 0, and read the same way at save, so going from null to 0 does
    // not count as a change.
    for (int i = 0; i < 7; ++i)
        *destinos[i] = Decimal_do_Campo(kAlteracaoDimensoes[i]);
    Descricao_Qualidade_PV_Atual = edtQualidade->text();
    Compl_Item_PV_Atual = Campo("Descr_Compl_Item_PV")->asString();
}

// True lets the save go on: nothing relevant changed, or the notice was sent. False means the user
// gave up the notice, and with it the save.
bool TfrmVD_Pedido_Venda_Item::Verificar_Alteracao_de_Especificacoes()
{
    // An item being inserted has no earlier specification to compare, and only an approved order
    // calls for the notice.
    if (cdsVD_Pedido_Item.state() != vx::DataSetState::Edit || Retornar_Status_do_PV() != vx::domain::Status_Pedido_Venda::Aprovado)
        return true;
    const vx::Decimal antes[] = {Espessura_PV_Atual, Largura_PV_Atual, Comprimento_PV_Atual, Base_PV_Atual,
                                 Aba_PV_Atual,       Abinha_PV_Atual,  Diametro_PV_Atual};
    bool iguais = true;
    // Both sides are rounded to two decimals: 1.201 against 1.204 is equal (1.20 both), while 1.20
    // against 1.21 is a change. The loop stops at the first difference.
    for (int i = 0; i < 7 && iguais; ++i)
        iguais = Decimal_do_Campo(kAlteracaoDimensoes[i]).round(2) == antes[i].round(2);
    // The texts are compared exactly, so a difference in case or spacing is enough to ask for the
    // notice. The quality comes from the edit's text, as in the snapshot.
    iguais = iguais && edtQualidade->text() == Descricao_Qualidade_PV_Atual
             && Campo("Descr_Compl_Item_PV")->asString() == Compl_Item_PV_Atual;
    return iguais || Notificar_Alteracao_de_Especificacoes();
}

bool TfrmVD_Pedido_Venda_Item::Notificar_Alteracao_de_Especificacoes()
{
    // Order 1234, item 5 gives "001234/05". The widths are minimums, so a longer number is written
    // whole.
    const QString assunto = QStringLiteral("Alteração de Especificações do PV: ") + alteracaoZeros(ID_Pedido_Venda, 6) + QStringLiteral("/")
                            + alteracaoZeros(Inteiro_do_Campo("ID_Pedido_Venda_Item"), 2);
    const QString logins = Retornar_EMail_Resp_Liquid_Cancel_PV();
    const QString corpo = QStringLiteral("Especificações PV/Item Alterado por ") + frmMain->Nome_Entidade_Atual + QStringLiteral("\r\r")
                          + QStringLiteral("Descrição do Material Anterior ") + sDescricao_Anterior + QStringLiteral("\r")
                          + QStringLiteral("Descrição do Material Atual    ") + Campo("Descricao_Material_PV")->asString();
    // Subject and body are locked in the draft because the message sent below uses the local
    // texts, not what comes back from the window.
    TEMail_Rascunho rascunho;
    rascunho.Assunto = assunto;
    rascunho.Assunto_Fixo = true;
    rascunho.Corpo = corpo;
    rascunho.Corpo_Fixo = true;
    rascunho.Para_Logins = logins;
    for (;;) {
        const TEMail_Escrito escrito = Escrever_EMail(this, rascunho);
        // A message without subject or recipient is treated like one not sent and falls to the
        // question below.
        if (escrito.Enviado() && !escrito.Assunto.isEmpty() && !escrito.Para.isEmpty()) {
            // The responsible people are read again from the parameter and put in the list, so
            // they receive the notice even if the user removed them from the recipients.
            const QStringList destinatarios = Retornar_IDs_Resp_Liquid_Cancel_PV() + escrito.IDs_Para + escrito.IDs_Com_Copia;
            Enviar_EMail_Entidades(assunto, corpo, false, false, destinatarios);
            return true;
        }
        // The question is phrased in the negative: yes gives up the notice and returns false, no
        // goes round the loop and opens the message again.
        if (vx::confirm(QStringLiteral("Para alterar as especificações do item do PV, uma notificação precisa ser enviada aos "
                                       "responsáveis.\rTem certeza de que NÃO quer enviar o E-mail? Isso abortará toda a operação.")))
            return false;
    }
}

// Works out the three levels from scratch at each call, so nothing is left from an earlier save.
// Enviar_Alteracao_Pedido_Venda sends the result. Management is needed for whatever change.
void TfrmVD_Pedido_Venda_Item::Definir_Reaprovacoes_Necessarias()
{
    bool &gerencia = Sera_Necessario_Refazer_Aprovacao_do_Nivel_Gerencia;
    bool &credito = Sera_Necessario_Refazer_Aprovacao_do_Nivel_Credito;
    bool &diretoria = Sera_Necessario_Refazer_Aprovacao_do_Nivel_Diretoria;
    gerencia = true;
    credito = false;
    diretoria = false;
    const bool indisponivel = Verificar_Tipo_de_PV_Indisponivel();
    if (cdsVD_Pedido_Item.state() == vx::DataSetState::Edit) {
        // Compares the field's present value with the one the dataset keeps from before the
        // change, so a value altered and then put back does not count.
        const auto mudou = [this](const char *nome) {
            const vx::Field *f = Campo(nome);
            return !(f->value() == f->oldValue());
        };
        bool especificacao = false;
        for (const char *nome : kAlteracaoCamposEspecificacao)
            especificacao = especificacao || mudou(nome);
        // A change of material alone goes beyond management only when the order's type is marked
        // unavailable.
        if (especificacao && indisponivel)
            diretoria = true;
        const bool porPecas = Campo("Faturamento_por_Pecas")->asString() == QLatin1String("S");
        // The number of pieces weighs as a commercial change only when the item is invoiced by
        // pieces. For example, a new unit price asks for management, credit and directors on an
        // available type, but only management and directors on an unavailable one.
        if (mudou("Qtde_Total_Pedida_Item_PV") || mudou("Valor_Unitario_Item_PV") || (porPecas && mudou("Qtde_Pecas_Item_PV"))
            || mudou("Preco_Complementar_Item_PV")) {
            diretoria = true;
            credito = credito || !indisponivel;
        }
    }
    // Having the box in edit is not enough: without a pending change in its rows it asks for no
    // further level.
    const bool entregas = Editando_Datas_Entrega_ && cdsVD_Pedido_Item_Entrega.changeCount() > 0;
    const bool comprimentos = Editando_Comprimentos_ && cdsVD_Pedido_Item_Comprimento.changeCount() > 0;
    if ((entregas || comprimentos) && indisponivel)
        diretoria = true;
}

// The reason is cleared before the status test, so one given for an earlier change cannot go along
// with this one.
bool TfrmVD_Pedido_Venda_Item::Solicitar_Motivo_Alteracao_PV()
{
    Motivo_Alteracao_PV.clear();
    if (Retornar_Status_do_PV() != vx::domain::Status_Pedido_Venda::Aprovado)
        return true;
    Motivo_Alteracao_PV = Pedir_Motivo_Alteracao_PV(this);
    return true;
}

// The record is held by the server for the apply that follows; a refused one stops the save
// (the apply would be refused without it).
bool TfrmVD_Pedido_Venda_Item::Enviar_Alteracao_Pedido_Venda()
{
    // Needs the reason and the three levels already set by Solicitar_Motivo_Alteracao_PV and
    // Definir_Reaprovacoes_Necessarias. An order that is not approved sends no record and the save
    // goes on.
    if (Retornar_Status_do_PV() != vx::domain::Status_Pedido_Venda::Aprovado)
        return true;
    // The levels go by position: management, credit, directors. An empty reply means the record
    // was accepted; otherwise it is the text shown to the user.
    const QString recusa =
        Enviar_Registro_Alteracao_PV(ID_Pedido_Venda, Motivo_Alteracao_PV,
                                     {Sera_Necessario_Refazer_Aprovacao_do_Nivel_Gerencia, Sera_Necessario_Refazer_Aprovacao_do_Nivel_Credito,
                                      Sera_Necessario_Refazer_Aprovacao_do_Nivel_Diretoria});
    if (recusa.isEmpty())
        return true;
    vx::information(recusa);
    return false;
}

// The parameter is that of the company currently selected in the main window, not one read from
// the order.
QString TfrmVD_Pedido_Venda_Item::Retornar_EMail_Resp_Liquid_Cancel_PV()
{
    return Select_Generico_Valor_SVD(QStringLiteral("Select EMail_Resp_Liquid_Cancel_PV  From VD_Parametro  Where ID_Empresa = ")
                                     + vx::sqlNumber(frmMain->Empresa_Atual))
        .trimmed();
}

QStringList TfrmVD_Pedido_Venda_Item::Retornar_IDs_Resp_Liquid_Cancel_PV()
{
    return Converter_Logins_em_IDs_Entidade(Retornar_EMail_Resp_Liquid_Cancel_PV());
}

// The count is above zero only when the order exists and its type is marked 'N'; a type with a
// null mark, or an order not found, gives false.
bool TfrmVD_Pedido_Venda_Item::Verificar_Tipo_de_PV_Indisponivel()
{
    return Inteiro_do_Servidor(QStringLiteral("Select Count(*)  From VD_Pedido P, VD_Tipo_Pedido T"
                                              "  Where T.ID_Tipo_Pedido_Venda = P.ID_Tipo_Pedido_Venda    and P.ID_Pedido_Venda = %1"
                                              "    and T.Tipo_Pedido_Venda_Disponivel = 'N'")
                                   .arg(vx::sqlNumber(ID_Pedido_Venda)))
           > 0;
}
