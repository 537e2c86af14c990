#include "client/stock/UfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Inventario_Eletronico.h"
#include "client/stock/Inventario_Eletronico_Ajustes.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

namespace Lancamentos_Manuais {

const QString kInclusaoManual = QStringLiteral("Inclusão Manual - ");
constexpr int kTamanhoJustificativa = 32;

// The snapshot row of the lot in the open inventory with a positive balance outside warehouse
// 7, not read and not confirmed missing; no product-group condition, so a scrap lot is found.
QString Sql_Lote(const QString &Serie, qint64 Numero)
{
    Inventario_Eletronico::Lista_Saldo lista;
    lista.Inventario = Inventario_Eletronico::Inventario_Aberto(frmMain->Empresa_Atual);
    lista.ID_Empresa = frmMain->Empresa_Atual;
    lista.Condicao = QStringLiteral("S.Serie_Lote = %1 And S.ID_Lote = %2 And S.Saldo_Inventario > 0 And S.ID_Almoxarifado <> %3 "
                                    "And Not %4 And Not %5")
                         .arg(vx::sqlText(Serie), vx::sqlNumber(Numero),
                              QString::number(Inventario_Eletronico::Almoxarifado_Nao_Produtivo),
                              Inventario_Eletronico::Encontrado(), Inventario_Eletronico::Confirmado_Nao_Encontrado());
    lista.Colunas_Extras = QStringLiteral("S.ID_Inventario, S.Serie_Lote, S.ID_Lote");
    return Inventario_Eletronico::Sql_Lista_Saldo(lista);
}

// The readings entered by hand in the open inventory, with their lot and who entered them.
QString Sql_Lancados_Manualmente()
{
    return QStringLiteral("Select %1 as Numero_de_Lote, IsNull(E.Descricao_Entidade, '') as Descricao_Entidade, "
                          "I.Codigo_de_Barras as Justificativa, I.Quantidade as Saldo_Inventario, L.Descricao_Lote, "
                          "I.ID_Inventario, I.Serie_Lote, I.ID_Lote "
                          "From CE_Inventario_Item I "
                          "Inner Join Vandrelux.dbo.CE_Lote L On L.ID_Empresa = I.ID_Empresa And L.Serie_Lote = I.Serie_Lote "
                          "And L.ID_Lote = I.ID_Lote "
                          "Left Join CA_Entidade E On E.ID_Entidade = I.ID_Entidade "
                          "Where I.ID_Inventario = %2 And I.ID_Empresa = %3 And Left(I.Codigo_de_Barras, %4) = %5 "
                          "Order By 1")
        .arg(Inventario_Eletronico::Numero_de_Lote(QStringLiteral("I.Serie_Lote"), QStringLiteral("I.ID_Lote")),
             Inventario_Eletronico::Inventario_Aberto(frmMain->Empresa_Atual), QString::number(frmMain->Empresa_Atual),
             QString::number(Lancamentos_Manuais::kInclusaoManual.size()), vx::sqlText(Lancamentos_Manuais::kInclusaoManual));
}

QDomDocument Comando(vx::ClientDataSet &ds)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_ce_inventario_eletronico_lancamento_manual_itens_encontrados"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_inventario"), ds.fieldByName(QStringLiteral("ID_Inventario"))->asString());
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote"), ds.fieldByName(QStringLiteral("Serie_Lote"))->asString());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote"), Inventario_Eletronico_Ajustes::ID_Lote_Texto(ds.fieldByName(QStringLiteral("ID_Lote"))->asInteger()));
    return comando;
}

} // namespace Lancamentos_Manuais

TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais::TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais(
    QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais"));
    setWindowTitle(QStringLiteral("Inventário Eletrônico - Lançamentos Manuais de Ítens Encontrados"));
    resize(850, 560);
    for (vx::ClientDataSet *ds : {&cdsCE_Inventario_Saldo, &cdsCE_Inventario_Item_Lancado_Manualmente})
        Inventario_Eletronico_Ajustes::Ligar_Lista_Inventario(*ds);
    dsCE_Inventario_Saldo.setDataSet(&cdsCE_Inventario_Saldo);
    dsCE_Inventario_Item_Lancado_Manualmente.setDataSet(&cdsCE_Inventario_Item_Lancado_Manualmente);
    dsCE_Inventario_Saldo.setAutoEdit(false);
    dsCE_Inventario_Item_Lancado_Manualmente.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto painel = form.group(QStringLiteral("pnlLote"), QString());
    edtLote = painel.field(QStringLiteral("Lote"), QStringLiteral("edtLote"), new QLineEdit);
    edtLote->setMaxLength(7);
    Inventario_Eletronico_Ajustes::Maiusculas(edtLote);
    vx::onExit(edtLote, [this] { edtLoteExit(); });
    const struct {
        const char *Campo, *Legenda, *Formato;
    } mostrados[] = {{"Descricao_Lote", "Descricao", ""},         {"Descricao_Tipo_Produto", "Tipo de Material", ""},
                     {"Saldo_Inventario", "Quantidade", "#,##0.000"}, {"Valor_Atual", "Valor", "#,##0.00"},
                     {"Proprietario_do_Lote", "Proprietario", ""},  {"Fornecedor_do_Lote", "Fornecedor", ""},
                     {"Nome_Almoxarifado", "Almoxarifado", ""},     {"Descr_Localizacao", "Localizacao", ""}};
    for (const auto &m : mostrados) {
        auto *edit = painel.field(QString::fromLatin1(m.Legenda), QStringLiteral("dbedt") + QString::fromLatin1(m.Campo),
                                  new vx::DBEdit(&dsCE_Inventario_Saldo, QString::fromLatin1(m.Campo)));
        edit->setReadOnly(true);
    }
    cdsCE_Inventario_Saldo.afterOpen = [](vx::ClientDataSet &ds) {
        if (vx::Field *f = ds.findField(QStringLiteral("Saldo_Inventario")))
            f->setDisplayFormat(QStringLiteral("#,##0.000"));
        if (vx::Field *f = ds.findField(QStringLiteral("Valor_Atual")))
            f->setDisplayFormat(QStringLiteral("#,##0.00"));
    };
    edtJustificativa = painel.field(QStringLiteral("Justificativa"), QStringLiteral("edtJustificativa"), new QLineEdit);
    edtJustificativa->setMaxLength(Lancamentos_Manuais::kTamanhoJustificativa);

    auto barra = form.toolBar(QStringLiteral("ToolBar1"));
    btnRemover = barra.button(QStringLiteral("btnRemover"), QStringLiteral("excluir"), QStringLiteral("Remover"),
                              [this] { btnRemoverClick(); });
    btnAdicionar = barra.button(QStringLiteral("btnAdicionar"), QStringLiteral("incluir"), QStringLiteral("Adicionar"),
                                [this] { btnAdicionarClick(); });

    auto lista = form.group(QStringLiteral("grpItens_Lancados_Manualmente"), QStringLiteral("Itens Encontrados Lancados Manualmente"));
    dbgItens_Lancados_Manualmente = Inventario_Eletronico_Ajustes::Lista(lista, QStringLiteral("dbgItens_Lancados_Manualmente"), dsCE_Inventario_Item_Lancado_Manualmente,
                                          QStringLiteral("Itens Encontrados Lancados Manualmente"),
                                          {{"Numero_de_Lote", "Lote"},
                                           {"Descricao_Lote", "Descrição"},
                                           {"Saldo_Inventario", "Quantidade", "#,##0.000"},
                                           {"Justificativa", "Justificativa"},
                                           {"Descricao_Entidade", "Responsável"}});
}

TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais::~TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais()
{
    Fechando = true;
}

void TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais::done(int result)
{
    Fechando = true;
    QDialog::done(result);
}

void TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais::showEvent(QShowEvent *event)
{
    Fechando = false;
    QDialog::showEvent(event);
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais::FormShow()
{
    Carregar_Lista();
}

void TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais::Carregar_Lista()
{
    Reabrir_Tabela(cdsCE_Inventario_Item_Lancado_Manualmente, Lancamentos_Manuais::Sql_Lancados_Manualmente());
}

// Leaving the lot closes the lookup; a lot typed is looked up by its series and number.
void TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais::edtLoteExit()
{
    if (Fechando)
        return;
    cdsCE_Inventario_Saldo.close();
    QString lote = edtLote->text();
    if (lote.isEmpty())
        return;
    qint64 numero = 0;
    QString serie;
    if (!Validar_Numero_de_Lote(lote, numero, serie)) {
        vx::information(QStringLiteral("Lote Inválido!"));
        edtLote->setFocus();
        return;
    }
    Reabrir_Tabela(cdsCE_Inventario_Saldo, Lancamentos_Manuais::Sql_Lote(serie, numero));
    if (cdsCE_Inventario_Saldo.isEmpty()) {
        vx::information(QStringLiteral("Lote não encontrado!"));
        edtLote->setFocus();
    }
}

void TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais::Recomecar()
{
    edtJustificativa->clear();
    edtLote->clear();
    edtLote->setFocus();
    cdsCE_Inventario_Saldo.close();
    Carregar_Lista();
}

void TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais::btnAdicionarClick()
{
    vx::ClientDataSet &ds = cdsCE_Inventario_Saldo;
    if (!ds.active() || ds.isEmpty())
        return;
    if (edtJustificativa->text().isEmpty()) {
        vx::information(QStringLiteral("Favor Informar a Justificativa!!!"));
        edtJustificativa->setFocus();
        return;
    }
    if (!vx::confirm(QStringLiteral("Tem Certeza que Deseja Adicionar o Lote ") +
                     ds.fieldByName(QStringLiteral("Numero_de_Lote"))->asString() +
                     QStringLiteral(" aos Ìtens Encontrados Manualmente?")))
        return;
    QDomDocument comando = Lancamentos_Manuais::Comando(ds);
    Adicionar_Elemento_XML(comando, QStringLiteral("quantidade"), Inventario_Eletronico_Ajustes::Quantidade_Texto(ds.fieldByName(QStringLiteral("Saldo_Inventario"))));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("justificativa"), Lancamentos_Manuais::kInclusaoManual + edtJustificativa->text());
    Adicionar_Elemento_XML(comando, QStringLiteral("inserir"), QStringLiteral("-1"));
    Inventario_Eletronico_Ajustes::Enviar(comando, [this] { Recomecar(); });
}

void TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais::btnRemoverClick()
{
    vx::ClientDataSet &ds = cdsCE_Inventario_Item_Lancado_Manualmente;
    if (!ds.active() || ds.isEmpty())
        return;
    if (!vx::confirmNoPreselected(QStringLiteral("Tem Certeza que Deseja Remover o Lote ") +
                     ds.fieldByName(QStringLiteral("Numero_de_Lote"))->asString() +
                     QStringLiteral(" dos Ìtens Encontrados Manualmente?")))
        return;
    QDomDocument comando = Lancamentos_Manuais::Comando(ds);
    Adicionar_Elemento_XML(comando, QStringLiteral("inserir"), QStringLiteral("0"));
    Inventario_Eletronico_Ajustes::Enviar(comando, [this] { Recomecar(); });
}

void registerWindows_UfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais()
{
    vx::registerWindow<TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais>(
        QStringLiteral("TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais"));
}
