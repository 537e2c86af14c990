/*
 * Writes the billed outputs of one customer's own material, for a period of invoice dates, to an
 * extract file in a folder the user picks. btnGerar_ArquivoClick drives the run: it demands both
 * dates, opens cdsRegistros on the union built by Montar_Selecao and hands the rows one by one to
 * a TExtrato_Elog_Fiat, which is told to write header, details and trailer in that order. The
 * record count is set before the header, so the whole result is opened first. The folder is kept
 * in a read-only field with native separators and turned back before Qt or the writer gets it.
 */
#include "client/stock/UfrmCE_Inventario_de_Mat_Terceiros_Extrato_Elog_Fiat.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/stock/Inventario_Eletronico.h"

#include "platform/dataset/Field.h"
#include "platform/files/IniFile.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TfrmCE_Inventario_de_Mat_Terceiros_Extrato_Elog_Fiat::TfrmCE_Inventario_de_Mat_Terceiros_Extrato_Elog_Fiat(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Inventario_de_Mat_Terceiros_Extrato_Elog_Fiat"));
    setWindowTitle(QStringLiteral("Extrato E-Log Fiat"));
    // The same server and provider names are given to Abrir_Tabela on the first run, so a change
    // here has to be made there as well.
    cdsRegistros.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Movimento_Lote"));

    vx::FormBuilder form(this);
    auto datas = form.group(QStringLiteral("grpData_Emissao"), QStringLiteral("Data Emissão da Nota Fiscal")).row();
    edtEmissao_Inicial = datas.field(QStringLiteral("Inicial"), QStringLiteral("edtEmissao_Inicial"), new vx::DBDateEdit);
    edtEmissao_Final = datas.field(QStringLiteral("até   Final"), QStringLiteral("edtEmissao_Final"), new vx::DBDateEdit);

    auto pasta = form.group(QStringLiteral("grpPath_Arquivo"), QStringLiteral("Selecione o local onde o arquivo será gerado")).row();
    direditPath_Arquivo = pasta.add<QLineEdit>(QStringLiteral("direditPath_Arquivo"), nullptr,
                                               QStringLiteral("Selecione o local onde o arquivo será gerado"));
    // Read-only, so that after the system folder set below the path changes only through the
    // folder dialog.
    direditPath_Arquivo->setReadOnly(true);
    direditPath_Arquivo->setText(QDir::toNativeSeparators(vx::systemFolder()));
    btnPath_Arquivo = pasta.add<QToolButton>(QStringLiteral("btnPath_Arquivo"), nullptr, QStringLiteral("Escolher a pasta"));
    btnPath_Arquivo->setText(QStringLiteral("..."));
    vx::onClick(btnPath_Arquivo, [this] { btnPath_ArquivoClick(); });

    btnGerar_Arquivo = form.button(QStringLiteral("btnGerar_Arquivo"), QStringLiteral("&Gerar Arquivo"), [this] { btnGerar_ArquivoClick(); });
}

void TfrmCE_Inventario_de_Mat_Terceiros_Extrato_Elog_Fiat::btnPath_ArquivoClick()
{
    QFileDialog dialogo(this, QStringLiteral("Selecione o local onde o arquivo será gerado"), QDir::fromNativeSeparators(direditPath_Arquivo->text()));
    dialogo.setObjectName(QStringLiteral("dlgPath_Arquivo"));
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly, true);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    // Cancelling, or accepting with nothing selected, keeps the folder shown before. The test also
    // protects the first() below, which must not be called on an empty list.
    if (vx::showModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    direditPath_Arquivo->setText(QDir::toNativeSeparators(dialogo.selectedFiles().first()));
}

// The first half starts from invoice items and checks the owner on the billed lot F; its first
// parent G supplies component, width and receipt invoice. The second half starts from lot
// movements of subgroup 9, checks the owner on the parent lot C and also demands that the invoice
// is addressed to that owner. Both take only invoices of status 3 with a payment condition. The
// joins are inner ones, so a lot without a first parent lot gives no row.
QString TfrmCE_Inventario_de_Mat_Terceiros_Extrato_Elog_Fiat::Montar_Selecao() const
{
    const QString inicio = vx::sqlDate(edtEmissao_Inicial->date());
    // The limit is compared with <=. A bare date there would mean midnight and lose invoices
    // stamped later on the last day, hence a different helper from the one for the start.
    const QString fim = vx::sqlPeriodEnd(edtEmissao_Final->date());
    // Compared with the first eight characters of CNPJ_CPF, so any third party that shares this
    // root counts as the customer, whatever its remaining digits.
    const QString cliente = vx::sqlText(Extrato_Elog_Fiat::kRaiz_CNPJ_Cliente);
    // Each arg call fills the lowest placeholder still open, at all its places, so the calls must
    // follow the numbering: %1, %2, then %3 to %5 together, then %6. An item with 12 pieces and a
    // quantity of 340.5 gives 'S', Qtde_Saida 340.5 and Quantidade_Conjunto 12; with 0 pieces it
    // gives 'N' and 340.5 in both. Series and lot number are selected although the file does not
    // get them, because the order of a union can only name columns of its result.
    QString s =
        QStringLiteral("Select RTrim(G.Numero_Lote_Fornecedor) as Componente, %1 as Numero_de_Referencia, G.Largura_Lote as Largura,"
                       " G.Descricao_Lote as Descricao, G.Nota_Fiscal_Recebimento as Danfe_Remessa,"
                       " Case When A.Qtde_Pecas_Item_Fat > 0 Then 'S' Else 'N' End as Faturado_por_Peca,"
                       " A.Quantidade_Item_Fat as Qtde_Saida, B.Data_Emissao_NF_Fat as Data_da_NF_de_Venda, B.ID_Nota_Fiscal as NF_Materia_Prima,"
                       " C.Codigo_Material_no_Cliente as Conjunto,"
                       " Case When A.Qtde_Pecas_Item_Fat > 0 Then A.Qtde_Pecas_Item_Fat Else A.Quantidade_Item_Fat End as Quantidade_Conjunto,"
                       " A.Serie_Lote_Item_Fat, A.ID_Lote_Item_Fat"
                       "  From FA_Nota_Fiscal_Item A, FA_Nota_Fiscal B, VD_Pedido_Item C, PG_Empresa D, PG_Terceiro E, CE_Lote F, CE_Lote G"
                       "  Where A.ID_Empresa = %2 and B.ID_Serie = A.ID_Serie and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
                       " and C.ID_Pedido_Venda = A.ID_Pedido_Venda and C.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
                       " and D.ID_Empresa = A.ID_Empresa and E.ID_Terceiro = B.ID_Terceiro"
                       " and F.ID_Empresa = A.ID_Empresa and F.Serie_Lote = A.Serie_Lote_Item_Fat and F.ID_Lote = A.ID_Lote_Item_Fat"
                       " and G.ID_Empresa = F.ID_Empresa and G.Serie_Lote = F.Primeiro_Lote_Pai_Serie_Lote and G.ID_Lote = F.Primeiro_Lote_Pai_ID_Lote"
                       " and B.ID_Status_Faturamento = 3 and B.Data_Emissao_NF_Fat >= %3 and B.Data_Emissao_NF_Fat <= %4"
                       " and B.ID_Condicao_Pagamento Is Not Null"
                       " and Exists (Select 1 From PG_Terceiro P Where P.ID_Terceiro = F.Proprietario_Lote and Left(P.CNPJ_CPF, 8) = %5)"
                       "  Union "
                       "Select RTrim(C.Numero_Lote_Fornecedor) as Componente, %6 as Numero_de_Referencia, C.Largura_Lote as Largura,"
                       " C.Descricao_Lote as Descricao, C.Nota_Fiscal_Recebimento as Danfe_Remessa, 'N' as Faturado_por_Peca,"
                       " A.Qtde_Movto_Lote as Qtde_Saida, G.Data_Emissao_NF_Fat as Data_da_NF_de_Venda, G.ID_Nota_Fiscal as NF_Materia_Prima,"
                       " J.Codigo_Material_no_Cliente as Conjunto,"
                       " Case When F.Qtde_Pecas_Item_Fat > 0 Then F.Qtde_Pecas_Item_Fat Else A.Qtde_Movto_Lote End as Quantidade_Conjunto,"
                       " A.Serie_Lote as Serie_Lote_Item_Fat, A.ID_Lote as ID_Lote_Item_Fat"
                       "  From CE_Movimento_Lote A, CE_Lote B, CE_Lote C, CE_Produto D, CE_Tipo_Produto E, FA_Nota_Fiscal_Item F,"
                       " FA_Nota_Fiscal G, PG_Empresa H, PG_Terceiro I, VD_Pedido_Item J"
                       "  Where A.ID_Empresa = %2 and A.ID_Tipo_Documento = 1"
                       " and B.ID_Empresa = A.ID_Empresa and B.Serie_Lote = A.Serie_Lote and B.ID_Lote = A.ID_Lote"
                       " and C.ID_Empresa = B.ID_Empresa and C.Serie_Lote = B.Primeiro_Lote_Pai_Serie_Lote and C.ID_Lote = B.Primeiro_Lote_Pai_ID_Lote"
                       " and D.ID_Produto = B.ID_Produto and E.ID_Tipo_Produto = D.ID_Tipo_Produto and E.ID_SubGrupo_Produto = 9"
                       " and F.ID_Serie = Convert(int, A.Serie_Doc_Movto_Lote) and F.ID_Nota_Fiscal = A.Num_Doc_Movto_Lote"
                       " and F.ID_Produto_Item_Fat = B.ID_Produto"
                       " and G.ID_Serie = F.ID_Serie and G.ID_Nota_Fiscal = F.ID_Nota_Fiscal"
                       " and H.ID_Empresa = A.ID_Empresa and I.ID_Terceiro = G.ID_Terceiro"
                       " and J.ID_Pedido_Venda = F.ID_Pedido_Venda and J.ID_Pedido_Venda_Item = F.ID_Pedido_Venda_Item"
                       " and G.ID_Status_Faturamento = 3 and G.Data_Emissao_NF_Fat >= %3 and G.Data_Emissao_NF_Fat <= %4"
                       " and G.ID_Condicao_Pagamento Is Not Null and G.ID_Terceiro = C.Proprietario_Lote"
                       " and Exists (Select 1 From PG_Terceiro P Where P.ID_Terceiro = C.Proprietario_Lote and Left(P.CNPJ_CPF, 8) = %5)"
                       "  Order by Numero_de_Referencia, Data_da_NF_de_Venda, Serie_Lote_Item_Fat, ID_Lote_Item_Fat")
            .arg(Inventario_Eletronico::Numero_de_Lote(QStringLiteral("G.Serie_Lote"), QStringLiteral("G.ID_Lote")))
            .arg(frmMain->Empresa_Atual)
            .arg(inicio, fim, cliente)
            .arg(Inventario_Eletronico::Numero_de_Lote(QStringLiteral("A.Serie_Lote"), QStringLiteral("A.ID_Lote")));
    return s;
}

void TfrmCE_Inventario_de_Mat_Terceiros_Extrato_Elog_Fiat::btnGerar_ArquivoClick()
{
    // Both limits go into the select, so an open-ended period is refused before the wait message
    // appears.
    if (edtEmissao_Inicial->isEmpty() || edtEmissao_Final->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a Data Inicial e Data Final"));
        return;
    }
    bool vazio = false;
    Mostrar_Mensagem_Aguarde();
    try {
        const QString selecao = Montar_Selecao();
        // The dataset stays open after a run, so a second click finds it active and has to reopen
        // it with the new select.
        if (cdsRegistros.active())
            Reabrir_Tabela(cdsRegistros, selecao);
        else
            Abrir_Tabela(cdsRegistros, QStringLiteral("SCE"), QStringLiteral("dspCE_Movimento_Lote"), selecao);
        // An empty period writes no file at all (no header, so no trailer either).
        vazio = cdsRegistros.isEmpty();
        if (!vazio) {
            TExtrato_Elog_Fiat extrato;
            // Two is added for the header and the trailer: 10 rows give 12. The count is set
            // before the header call, so it is there for each of the writing steps, and the form
            // keeps a copy.
            extrato.Numero_de_Registros_Extrato = Numero_de_Registros_Extrato = cdsRegistros.recordCount() + 2;
            extrato.Gravar_Cabecalho_Extrato(QDir::fromNativeSeparators(direditPath_Arquivo->text()));
            // Taken after the header call, when the writer has settled its file name.
            Nome_Arquivo = extrato.Nome_Arquivo;
            const auto texto = [this](const char *campo) { return cdsRegistros.fieldByName(QString::fromLatin1(campo))->asString(); };
            const auto numero = [this](const char *campo) { return cdsRegistros.fieldByName(QString::fromLatin1(campo))->asDecimal(); };
            for (cdsRegistros.first(); !cdsRegistros.eof(); cdsRegistros.next()) {
                // A fresh record for each row, so that no value of the previous row can remain in
                // a field.
                Extrato_Elog_Fiat::Registro linha;
                linha.Componente = texto("Componente");
                linha.Numero_de_Referencia = texto("Numero_de_Referencia");
                linha.Largura = numero("Largura");
                linha.Descricao = texto("Descricao");
                linha.Danfe_Remessa = texto("Danfe_Remessa");
                // The flag is passed on without padding, as a bare 'S' or 'N'.
                linha.Faturado_por_Peca = texto("Faturado_por_Peca").trimmed();
                linha.Qtde_Saida = numero("Qtde_Saida");
                linha.Data_da_NF_de_Venda = cdsRegistros.fieldByName(QStringLiteral("Data_da_NF_de_Venda"))->asDateTime();
                linha.NF_Materia_Prima = cdsRegistros.fieldByName(QStringLiteral("NF_Materia_Prima"))->asInteger();
                linha.Conjunto = texto("Conjunto");
                linha.Quantidade_Conjunto = numero("Quantidade_Conjunto");
                extrato.Gravar_Detalhe_Extrato(linha);
            }
            // The trailer comes after the last detail. An error inside the loop skips it and goes
            // to the handler below.
            extrato.Gravar_Rodape_Extrato();
        }
    } catch (...) {
        // The wait message has to go on the error path too. The exception is then passed on, so
        // neither of the closing messages is shown after a failure.
        Esconder_Mensagem_Aguarde();
        throw;
    }
    // Hidden before the closing message, which would otherwise appear together with the wait
    // message.
    Esconder_Mensagem_Aguarde();
    vx::information(vazio ? QStringLiteral("Não existem registros para o período informado.") : QStringLiteral("Arquivo Gerado..."));
}

void registerWindows_UfrmCE_Inventario_de_Mat_Terceiros_Extrato_Elog_Fiat()
{
    // The registry knows the window by this text, so callers that open it by name depend on the
    // text and not on the C++ class name.
    vx::registerWindow<TfrmCE_Inventario_de_Mat_Terceiros_Extrato_Elog_Fiat>(
        QStringLiteral("TfrmCE_Inventario_de_Mat_Terceiros_Extrato_Elog_Fiat"));
}
