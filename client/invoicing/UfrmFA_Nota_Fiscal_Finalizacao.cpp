// The invoice window's finalisation: the checks over the invoice's rows, in order (the first
// failing one ends it with its message and nothing sent), then the confirmation, the sales-order
// notes, the instalments, the minimum duplicate value and "finalizar_fa_nota_fiscal" with the
// titles to create, whose refusal is shown before the list is opened again on the invoice.

#include "client/invoicing/UfrmFA_Nota_Fiscal.h"

#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>

#include <utility>

namespace {

constexpr int kFin_Finalizar = 2;
constexpr int kFin_124_sem_902 = 142;

// Companies whose lot balances live in another company's stock.
constexpr std::pair<int, int> kFin_Empresa_Saldo_Lote[] = {{95, 5}, {97, 3}, {98, 2}, {99, 1}};

// The lot-balance company of an item's company, as a select expression over the column.
QString finEmpresaSaldoLote(const QString &coluna)
{
    QString caso = QStringLiteral("Case");
    for (const auto &[empresa, estoque] : kFin_Empresa_Saldo_Lote)
        caso += QStringLiteral(" When %1 = %2 Then %3").arg(coluna).arg(empresa).arg(estoque);
    return caso + QStringLiteral(" Else %1 End").arg(coluna);
}

bool finSim(const vx::Field *f) { return f && f->asString().trimmed() == QLatin1String("S"); }

} // namespace

QString TfrmFA_Nota_Fiscal::Filtro_Nota_Finalizacao() const
{
    return QStringLiteral("ID_Serie = %1    and ID_Nota_Fiscal = %2").arg(vx::sqlNumber(Campo_NF("ID_Serie")), vx::sqlNumber(Campo_NF("ID_Nota_Fiscal")));
}

int TfrmFA_Nota_Fiscal::Contar_Finalizacao(const QString &Sentenca_SQL) const
{
    return Select_Generico_Valor_SFA(Sentenca_SQL).trimmed().toInt();
}

bool TfrmFA_Nota_Fiscal::Verificar_Finalizacao()
{
    const auto campo = [this](const char *nome) { return cdsFA_Nota_Fiscal.fieldByName(QString::fromLatin1(nome)); };
    const QString nf = Filtro_Nota_Finalizacao();
    const int empresaNF = int(Campo_NF("ID_Empresa"));
    const bool complementar = finSim(campo("NF_Complementar_de_ICMS")) || finSim(campo("NF_Complementar_de_IPI"))
                              || finSim(campo("NF_Frete_Substituicao_Tributaria"));
    const bool entrada = finSim(campo("Nota_Fiscal_de_Entrada"));
    const auto recusar = [](const char *texto) {
        vx::information(QString::fromUtf8(texto));
        return false;
    };
    const vx::Decimal bruto = campo("Peso_Total_Bruto_NF_Fat")->asDecimal();
    if (bruto.sign() > 0 && campo("Peso_Total_Emb_NF_Fat")->asDecimal() >= bruto)
        return recusar("Peso Total Embalagem deve ser menor que o Peso Total Bruto!");
    if (bruto.sign() <= 0 && !complementar)
        return recusar("Para finalização da nota fiscal é obrigatório o preenchimento do Peso Total Bruto!");
    if (Campo_NF("ID_Condicao_Pagamento") > 0 && !entrada
        && Select_Generico_Valor_Geral(QStringLiteral("Select IsNull(Bloqueado_Venda, 'N')  From PG_Terceiro  Where ID_Terceiro = %1")
                                           .arg(vx::sqlNumber(Campo_NF("ID_Terceiro"))))
                   .trimmed()
               == QLatin1String("S"))
        return recusar("Cliente bloqueado para faturamento pelo Crédito. Favor verificar!");
    if (!campo("ID_Carregamento")->isNull() && campo("ID_PT_Entrada_Saida")->isNull())
        return recusar("Informe a placa do caminhão antes de finalizar a nota fiscal!");
    if (Select_Generico_Valor_SVD(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item I, VD_Pedido P  Where P.ID_Pedido_Venda = I.ID_Pedido_Venda"
                                                 "    and P.ID_Empresa = %1    and IsNull(P.ID_Status_Pedido_Venda, 0) <> 9    and "
                                                 "IsNull(P.ID_Tipo_Pedido_Venda, 0) <> 10    and I.ID_Serie = %2    and I.ID_Nota_Fiscal = %3")
                                      .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Campo_NF("ID_Serie")), vx::sqlNumber(Campo_NF("ID_Nota_Fiscal"))))
            .trimmed()
            .toInt()
        > 0)
        return recusar("Existem Pedidos de Venda não Aprovados. Isto impede a finalização da Nota Fiscal!");
    if (campo("Valor_Total_NF_Fat")->asDecimal().sign() <= 0 && !complementar)
        return recusar("Uma Nota Fiscal sem valor não pode ser finalizada!");
    if (!complementar
        && Contar_Finalizacao(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item  Where %1    and IsNull(Valor_Item_Fat, 0) <= 0").arg(nf)) > 0)
        return recusar("Existem itens na Nota Fiscal que não possuem valor informado! Favor verificar...");
    if (Contar_Finalizacao(QStringLiteral("Select Count(Distinct ID_Entrada_Saida)  From FA_Nota_Fiscal_Item  Where %1").arg(nf)) > 1)
        return recusar("Apenas um tipo de operação deve ser informado para os itens do faturamento!");
    // Industrialisation returns (124, 125) carry the value of the goods returned, unless
    // behaviour 142 lets the user go on without them.
    const QString operacoesRetorno = QStringLiteral("%1, %2").arg(
        vx::sqlNumber(Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("124"), QStringLiteral("S"), empresaNF)),
        vx::sqlNumber(Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("125"), QStringLiteral("S"), empresaNF)));
    const bool retorno =
        Contar_Finalizacao(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item  Where %1    and ID_Entrada_Saida in (%2)").arg(nf, operacoesRetorno)) > 0;
    const int linhasRetorno = Contar_Finalizacao(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Retorno  Where %1").arg(nf));
    if (retorno && linhasRetorno == 0) {
        if (!frmMain->Verificar_Comportamento_Entidade(kFin_124_sem_902, false))
            return recusar("Para este tipo de operação de saída é necessário informar o valor da mercadoria de retorno!");
        if (vx::confirmCancel(QStringLiteral("Sua conta de usuário possui um Comportamento que permite a Finalização de Nota Fiscal 124/125 sem "
                                             "informar o respectivo 902/925\rDeseja prosseguir ?"))
            != vx::Answer::Yes)
            return false;
    }
    // Positions without a balance row are not counted: the server refuses a lot it cannot take.
    if (!entrada
        && Contar_Finalizacao(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item I, PG_Entrada_Saida E, CE_Lote_Saldo S  Where "
                                             "E.ID_Entrada_Saida = I.ID_Entrada_Saida    and IsNull(E.ID_CE_Tipo_Movimento, 0) > 0    and "
                                             "S.ID_Empresa = %1    and S.Serie_Lote = I.Serie_Lote_Item_Fat    and S.ID_Lote = I.ID_Lote_Item_Fat    and "
                                             "S.ID_Almoxarifado = I.ID_Almox_Item_Fat    and S.ID_Terceiro = I.ID_Terceiro_Item_Fat    and "
                                             "IsNull(S.Saldo_Atual_Lote, 0) <= 0    and I.ID_Serie = %2    and I.ID_Nota_Fiscal = %3")
                                  .arg(finEmpresaSaldoLote(QStringLiteral("I.ID_Empresa")), vx::sqlNumber(Campo_NF("ID_Serie")),
                                       vx::sqlNumber(Campo_NF("ID_Nota_Fiscal"))))
               > 0)
        return recusar("Existem Lotes na Nota Fiscal sem Saldo Disponível, favor verificar!!!");
    if (!frmMain->Verificar_Comportamento_Entidade(kFin_Finalizar, false))
        return recusar("O usuário atual não tem permissão para Finalizar a Nota Fiscal.");
    if (const int status = Retornar_Status_Faturamento(); status != 1 && status != 7)
        return recusar("Somente uma Nota Fiscal Não Finalizada pode ser Finalizada.");
    if (Campo_NF("ID_Transportadora") < 1)
        return recusar("Placa do Veículo não foi selecionada, finalização da Nota Fiscal não permitida!!!");
    if (Verificar_Nota_Fiscal_Eletronica_Ativa(frmMain->Empresa_Atual)
        && Select_Generico_Valor_SVD(QStringLiteral("Select EMail_NFE  From PG_Terceiro  Where ID_Terceiro = %1    and EMail_NFE like '%@%'")
                                         .arg(vx::sqlNumber(Campo_NF("ID_Terceiro"))))
               .trimmed()
               .isEmpty())
        return recusar("É obrigatório o preenchimento do endereço de e-mail para envio da NF-e ao Cliente!");
    const int itens = Contar_Finalizacao(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item  Where %1").arg(nf));
    const int limite =
        Contar_Finalizacao(QStringLiteral("Select IsNull(Qtde_Max_de_Linhas_por_NF, 0)  From FA_Parametro  Where ID_Empresa = %1").arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    // The text names 65 items whatever the configured limit: the form the users know.
    if (itens + linhasRetorno > limite)
        return recusar("Impossível Finalizar a NF, quantidade de Itens superior a 65 itens!!!");
    if (retorno && Contar_Finalizacao(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Retorno  Where %1    and IsNull(Valor_Mercadoria_Retorno, 0) <= 0").arg(nf)) > 0)
        return recusar("Impossível Finalizar a NF, todos os Valores de Mercadoria de Retorno devem ser informados!");
    if (campo("CFOPS_NF_Fat")->asString().trimmed().startsWith(QLatin1Char('3'))
        && Contar_Finalizacao(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Dados_Importacao  Where %1").arg(nf)) == 0)
        return recusar("Nota Fiscal de Importação obriga o preenchimento dos Dados de Importação. Verifique!");
    if (!entrada && !Verificar_Material_Improdutivo_Finalizacao())
        return recusar("Material Improdutivo não possui saldo suficiente em estoque. Verifique!!!");
    if (Verificar_Impostos_Incompletos())
        return recusar("Não foi possível detectar todas informações relativas à impostos, isso impede a emissão da NF");
    return true;
}

// Every stock-controlled non-productive item of an operation that moves stock needs its
// quantity in the product's balance (of its warehouse and owner when given).
bool TfrmFA_Nota_Fiscal::Verificar_Material_Improdutivo_Finalizacao()
{
    if (!cdsFA_Nota_Fiscal_Item.active() || cdsFA_Nota_Fiscal_Item.isEmpty())
        return true;
    const auto item = [this](const char *nome) { return cdsFA_Nota_Fiscal_Item.fieldByName(QString::fromLatin1(nome)); };
    const vx::Bookmark atual = cdsFA_Nota_Fiscal_Item.bookmark();
    bool suficiente = true;
    for (cdsFA_Nota_Fiscal_Item.first(); suficiente && !cdsFA_Nota_Fiscal_Item.eof(); cdsFA_Nota_Fiscal_Item.next()) {
        const int produto = int(item("ID_Produto_Item_Fat")->asInteger());
        if (Contar_Finalizacao(QStringLiteral("Select IsNull(ID_CE_Tipo_Movimento, 0)  From PG_Entrada_Saida  Where ID_Entrada_Saida = ")
                               + vx::sqlNumber(item("ID_Entrada_Saida")->asInteger()))
                <= 0
            || produto <= 0 || !Verificar_Produto_Grupo_7(produto) || !Verificar_Produto_Controla_Estoque(produto))
            continue;
        QString onde = QStringLiteral("ID_Empresa = %1    and ID_Produto = %2").arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(produto));
        if (const qint64 almox = item("ID_Almox_Item_Fat")->asInteger(); almox > 0)
            onde += QStringLiteral("    and ID_Almoxarifado = ") + vx::sqlNumber(almox);
        if (const qint64 terceiro = item("ID_Terceiro_Item_Fat")->asInteger(); terceiro > 0)
            onde += QStringLiteral("    and ID_Terceiro = ") + vx::sqlNumber(terceiro);
        const QString saldo = Select_Generico_Valor_SFA(QStringLiteral("Select Sum(Saldo_Atual_Produto)  From CE_Produto_Saldo  Where ") + onde).trimmed();
        suficiente = !saldo.isEmpty() && vx::strToDecimalDef(saldo) >= item("Quantidade_Item_Fat")->asDecimal();
    }
    cdsFA_Nota_Fiscal_Item.gotoBookmark(atual);
    return suficiente;
}

void TfrmFA_Nota_Fiscal::btnFinalizarClick()
{
    if (Editando() || cdsFA_Nota_Fiscal.isEditing() || !cdsFA_Nota_Fiscal.active() || cdsFA_Nota_Fiscal.isEmpty())
        return;
    if (!Verificar_Finalizacao())
        return;
    if (!vx::confirm(QStringLiteral("Esta Nota Fiscal será Finalizada.\rConfirma a Operação?")))
        return;
    btnFinalizar->setEnabled(false);
    Mostrar_Observacoes_PV();
    if (!Finalizacao_da_NF_Liberada_Apos_Tela_de_Observacoes_dos_PVs) {
        btnFinalizar->setEnabled(true);
        return;
    }
    const qint64 condicao = Campo_NF("ID_Condicao_Pagamento");
    QDomDocument vencimentos;
    if (condicao >= 1) {
        bool ok = false;
        const QDateTime emissao = cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Data_Emissao_NF_Fat"))->asDateTime();
        // The total as the window shows it (two decimals), the value the titles must add up to.
        const QString total = vx::formatFloat(QStringLiteral("0.00"), cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Valor_Total_NF_Fat"))->asDecimal());
        vx::WindowRegistry::instance().open(
            QStringLiteral("TfrmCadastro_de_Vencimentos"), this,
            [&](QWidget &w) {
                w.setProperty("Data_Emissao", emissao);
                w.setProperty("Valor", vx::strToDecimalDef(total).toString(2));
                w.setProperty("ID_Condicao_Pagamento", int(condicao));
                w.setProperty("Permite_Alteracao_de_Valor", true);
                w.setProperty("Permitir_Vencimento_Com_Data_Inferior_A_Data_Emissao", false);
            },
            [&](QWidget &w) {
                ok = w.property("Vencimentos_OK").toBool();
                const QString texto = w.property("XML_Venctos").toString();
                if (!texto.isEmpty())
                    Carregar_XML(vencimentos, texto);
            });
        if (!ok) {
            btnFinalizar->setEnabled(true);
            return;
        }
        if (vencimentos.documentElement().isNull()) {
            vx::information(QStringLiteral("A Finalização não poderá ser completada \rsem a digitação das Condições de Pagamento!!!"));
            btnFinalizar->setEnabled(true);
            return;
        }
        if (!Verificar_Duplicata_Minima(vencimentos)) {
            vx::information(QStringLiteral("Não é permitida a Finalização de uma Nota Fiscal com duplicatas abaixo do valor mínimo estipulado!"));
            return;
        }
    }
    const QString comando = Montar_Comando_Finalizacao(vencimentos);
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFA, comando);
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        btnFinalizar->setEnabled(true);
    }
    Reabrir_Notas_Fiscais(false);
}

bool TfrmFA_Nota_Fiscal::Verificar_Duplicata_Minima(const QDomDocument &Vencimentos)
{
    const QString nf = Filtro_Nota_Finalizacao();
    const int liberados = Select_Generico_Valor_SVD(
                              QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item I, VD_Pedido P  Where P.ID_Pedido_Venda = I.ID_Pedido_Venda    and "
                                             "IsNull(P.Valor_Min_Dupl_Liberado_Fat, 'N') <> 'S'    and I.ID_Serie = %1    and I.ID_Nota_Fiscal = %2")
                                  .arg(vx::sqlNumber(Campo_NF("ID_Serie")), vx::sqlNumber(Campo_NF("ID_Nota_Fiscal"))))
                              .trimmed()
                              .toInt();
    if (liberados == 0)
        return true;
    if (Contar_Finalizacao(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item  Where %1    and ID_Solicitacao_NF is not null    and "
                                          "ID_Solicitacao_NF_Item is not null    and ID_Pedido_Venda is null")
                               .arg(nf))
        > 0)
        return true;
    const int empresaNF = int(Campo_NF("ID_Empresa"));
    const int primeira = Contar_Finalizacao(
        QStringLiteral("Select Top 1 ID_Entrada_Saida  From FA_Nota_Fiscal_Item  Where %1  Order By ID_Nota_Fiscal_Item").arg(nf));
    if (primeira > 0
        && (primeira == Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("124"), QStringLiteral("S"), empresaNF)
            || primeira == Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("125"), QStringLiteral("S"), empresaNF)))
        return true;
    const vx::Decimal minimo = vx::strToDecimalDef(Select_Generico_Valor_SVD(
        QStringLiteral("Select IsNull(Valor_Minimo_Duplicata_PV, 0)  From VD_Parametro  Where ID_Empresa = %1").arg(vx::sqlNumber(empresaNF))));
    for (QDomElement e = Vencimentos.documentElement().firstChildElement(QStringLiteral("vencimento_valor")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("vencimento_valor")))
        if (vx::strToDecimalDef(e.firstChildElement().nextSiblingElement().text()) < minimo)
            return false;
    return true;
}

QString TfrmFA_Nota_Fiscal::Montar_Comando_Finalizacao(const QDomDocument &Vencimentos) const
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("finalizar_fa_nota_fiscal"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa_faturamento"), QString::number(Campo_NF("ID_Empresa")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa_atual"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_serie"), QString::number(Campo_NF("ID_Serie")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_nota_fiscal"), QString::number(Campo_NF("ID_Nota_Fiscal")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_emissao_nf"), QString::number(frmMain->Entidade_Atual));
    if (Campo_NF("ID_Condicao_Pagamento") > 0 && !Vencimentos.documentElement().isNull()) {
        QDomDocument titulos;
        Criar_Raiz_XML(titulos, QStringLiteral("gerar_titulos_contas_a_receber"));
        Adicionar_Elemento_XML(titulos, QStringLiteral("id_serie"), QString::number(Campo_NF("ID_Serie")));
        Adicionar_Elemento_XML(titulos, QStringLiteral("id_nota_fiscal"), QString::number(Campo_NF("ID_Nota_Fiscal")));
        Adicionar_Elemento_XML(titulos, QStringLiteral("id_empresa_atual"), QString::number(frmMain->Empresa_Atual));
        // Each instalment goes as the instalment window wrote it: its two texts unchanged.
        for (QDomElement e = Vencimentos.documentElement().firstChildElement(QStringLiteral("vencimento_valor")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("vencimento_valor"))) {
            QDomElement parcela = titulos.createElement(QStringLiteral("vencimento_valor"));
            const QDomElement data = e.firstChildElement(), valor = data.nextSiblingElement();
            for (const auto &[nome, origem] : {std::pair{QStringLiteral("data_vencimento"), data}, std::pair{QStringLiteral("valor"), valor}}) {
                QDomElement filho = titulos.createElement(nome);
                filho.appendChild(titulos.createTextNode(origem.text()));
                parcela.appendChild(filho);
            }
            titulos.documentElement().appendChild(parcela);
        }
        Anexar_Documento_XML(comando, titulos);
    }
    return Texto_Comando_XML(comando);
}
