/*
 * Writes the remittance text file of a batch of titles for a bank, following record layouts stored
 * in the database. Execute runs the whole job: it loads the rows, finds the bank's layout, sets up
 * Estado, opens the file, writes header, details and trailer, and commits. Estado carries the
 * counters, totals and instructions from the record builders to Conteudo_do_Item, which produces
 * each item's text, so it must be up to date before each call of Escrever. Payment batches are
 * split into two lots by bank, while other files have a single run of details. The methods that
 * read the first row need cdsDados_do_Txt to be filled.
 */
#include "client/finance/UGera_txt_do_Bordero.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/files/TextFileOutput.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Dialogs.h"

#include <QDomDocument>

namespace {

// Text that is not a whole number reads as 0, which the credit bank test in Gera_Header_do_Arquivo
// takes as no bank.
int inteiro_da_linha(const TLinha_Bordero &l, const char *coluna) { return l.texto(QString::fromLatin1(coluna)).trimmed().toInt(); }

vx::Decimal valor_da_linha(const TLinha_Bordero &l, const char *coluna)
{
    // A value that cannot be read becomes a default Decimal, the same value the lot's total starts
    // from, instead of stopping the file.
    return vx::replyDecimal(l.texto(QString::fromLatin1(coluna)).trimmed()).value_or(vx::Decimal());
}

} // namespace

int Especie_Layout_da_Instrucao_Avulsa(int ID_Especie_Titulo)
{
    // The results stay between 0 and 4, so a single-instruction file never reaches layouts 5 and
    // 6, whose stored sequence Execute moves on. Layouts 1 and 2 are the ones that ask for the
    // interest rate.
    switch (ID_Especie_Titulo) {
    case 1: case 3: return 1;
    case 2: return 2;
    case 5: return 3;
    case 6: return 4;
    default: return 0;
    }
}

TGera_txt_do_Bordero::TGera_txt_do_Bordero(QObject *Owner) : QObject(Owner) {}

TGera_txt_do_Bordero::~TGera_txt_do_Bordero() = default;

void TGera_txt_do_Bordero::Busca_Dados_do_Bordero(TFiltro_Banco Filtro)
{
    // The whole row list is replaced, so a reference to a row taken before this call must not be
    // used after it.
    cdsDados_do_Txt = Buscar_Dados_do_Bordero(Numero_do_Bordero, Filtro, Arquivo_de_Remessa_Instrucao_Avulsa);
}

void TGera_txt_do_Bordero::Busca_Dados_da_Empresa()
{
    const Vetor_Dinamico_Padrao empresa = Select_Generico_Linha_SFI(
        QStringLiteral("Select Razao_Social_Empresa, CNPJ_Empresa From PG_Empresa Where ID_Empresa = %1").arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    Razao_Social_da_Empresa_Atual = empresa.value(0).trimmed();
    CNPJ_Empresa_Atual = empresa.value(1).trimmed();
}

qint64 TGera_txt_do_Bordero::Conta_Borderos_do_Dia() const
{
    const QDate hoje = vx::today();
    const QString contados = Select_Generico_Valor_SFI(
        QStringLiteral("Select Count(*) From FI_Bordero Where ID_Empresa = %1 And ID_Conta = %2 And ID_Status_Bordero = 2"
                       " And Data_Inclusao Between %3 And %4")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(inteiro_da_linha(cdsDados_do_Txt.front(), "ID_Conta_Bordero")), vx::sqlDate(hoje),
                 vx::sqlPeriodEnd(hoje)));
    // Three batches counted today give 4, and an empty answer reads as 0 and gives 1. The count is
    // per company and account, the account taken from the first row.
    return contados.trimmed().toLongLong() + 1;
}

std::vector<TItem_Layout> TGera_txt_do_Bordero::Itens_do_Layout(int Tipo) const
{
    QDomDocument xml;
    xml.setContent(Select_Generico_XML(QStringLiteral("Select ID_Layout_Conteudo, Posicao_Inicial, Posicao_Final, Texto_Fixo From FI_Banco_Layout_Item"
                                                      " Where ID_Banco_Layout = %1 And ID_Tipo_Layout = %2 Order By Posicao_Inicial")
                                           .arg(vx::sqlNumber(ID_Banco_Layout_Item), vx::sqlNumber(Tipo)),
                                       QStringLiteral("select_generico_sfi"), QStringLiteral("SFI_COM")));
    std::vector<TItem_Layout> itens;
    for (QDomElement item = xml.documentElement().firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        // Tag names are compared without regard to case, which QDom's own lookup by name does not
        // do. A column that is absent gives an empty text, and so 0 for the numbers.
        const auto valor = [&](const char *nome) {
            for (QDomElement c = item.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
                if (c.tagName().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
                    return c.text();
            return QString();
        };
        const int inicio = valor("Posicao_Inicial").trimmed().toInt();
        const QString fim = valor("Posicao_Final").trimmed();
        // Both positions belong to the item: 10 to 15 is 6 wide. Without a final position the item
        // is one character wide. The rows come ordered by initial position because Escrever writes
        // them one after another and never looks at positions.
        itens.push_back({valor("ID_Layout_Conteudo").trimmed().toInt(), (fim.isEmpty() ? inicio : fim.toInt()) - inicio + 1, valor("Texto_Fixo")});
    }
    return itens;
}

// Each item is written (and flushed) as it comes; codes 3 and 72 end the record.
void TGera_txt_do_Bordero::Escrever(int Tipo, const std::vector<TItem_Layout> &Itens, const TLinha_Bordero &Linha)
{
    // No line break is added after the last item, so a layout needs an item that ends the record
    // or the next record continues on the same line.
    for (const TItem_Layout &item : Itens) {
        const TConteudo_Item c = Conteudo_do_Item(item.Conteudo, Tipo, item.Largura, item.Texto_Fixo, Linha, Estado);
        if (!c.Texto.isEmpty())
            F->write(c.Texto);
        if (c.Fim_de_Registro)
            F->endLine();
    }
}

bool TGera_txt_do_Bordero::Bordero_de_Pagamento() const
{
    // The first row speaks for the whole batch. Gera_Detalhes asks again after each reload, when
    // the list is known to have rows.
    return !Arquivo_de_Remessa_Instrucao_Avulsa && inteiro_da_linha(cdsDados_do_Txt.front(), "ID_Especie_Titulo_Bordero") == 5;
}

void TGera_txt_do_Bordero::Gera_Header_do_Arquivo()
{
    const std::vector<TItem_Layout> itens = Itens_do_Layout(Layout_Header_Arquivo);
    Busca_Dados_da_Empresa();
    Estado.Razao_Social_Empresa = Razao_Social_da_Empresa_Atual;
    Estado.CNPJ_Empresa = CNPJ_Empresa_Atual;
    const int banco_credito = inteiro_da_linha(cdsDados_do_Txt.front(), "Conta_para_Credito_Banco");
    // Without a credit bank the query is skipped and the name stays as the fresh Estado left it.
    if (banco_credito > 0)
        Estado.Razao_Social_Banco_Credito =
            Select_Generico_Valor_SFI(QStringLiteral("Select Razao_Social_Banco From FI_Banco Where Numero_Registro_Banco = %1").arg(vx::sqlNumber(banco_credito)));
    // The file header is record 1; the other records raise the number just before they are
    // written, so the count covers every record of the file.
    Estado.Numero_Registro = 1;
    Escrever(Layout_Header_Arquivo, itens, cdsDados_do_Txt.front());
}

void TGera_txt_do_Bordero::Gera_Header_do_Lote()
{
    // The lot number goes up before the header is written, so header, details and trailer of one
    // lot see the same number.
    ++Estado.Numero_do_Lote;
    ++Estado.Numero_Registro;
    Escrever(Layout_Header_Lote, Itens_do_Layout(Layout_Header_Lote), cdsDados_do_Txt.front());
}

void TGera_txt_do_Bordero::Gera_Trailer_do_Lote()
{
    // Estado still holds the title count and total of the details just written. The trailer must
    // therefore come before the next Gera_Detalhes, which sets both back.
    ++Estado.Numero_Registro;
    Escrever(Layout_Trailer_Lote, Itens_do_Layout(Layout_Trailer_Lote), cdsDados_do_Txt.front());
}

void TGera_txt_do_Bordero::Gera_Trailer_do_Arquivo()
{
    ++Estado.Numero_Registro;
    Escrever(Layout_Trailer_Arquivo, Itens_do_Layout(Layout_Trailer_Arquivo), cdsDados_do_Txt.front());
}

void TGera_txt_do_Bordero::Busca_Instrucoes_de_Cobranca(const TLinha_Bordero &Linha)
{
    const QString codigo = Select_Generico_Valor_SFI(
                               QStringLiteral("Select Codigo_Instrucao_no_Banco From FI_Banco_Instrucao_Bancaria"
                                              " Where ID_Instrucao_Bancaria = %1 And Numero_Registro_Banco = %2")
                                   .arg(vx::sqlNumber(inteiro_da_linha(Linha, "ID_Instrucao_Bancaria")), vx::sqlNumber(inteiro_da_linha(Linha, "Numero_Registro_Banco"))))
                               .trimmed();
    // The bank's code packs three fields of two characters: 010203 gives transaction 01 and
    // instructions 02 and 03. A shorter code leaves the later fields empty.
    Estado.Tipo_Transacao = codigo.mid(0, 2);
    Estado.Primeira_Instrucao = codigo.mid(2, 2);
    Estado.Segunda_Instrucao = codigo.mid(4, 2);
    // The batch's own instructions stand in for the bank's when it has them.
    if (!Arquivo_de_Remessa_Instrucao_Avulsa && !Linha.texto(QStringLiteral("Primeira_Instrucao_de_Cobranca")).trimmed().isEmpty()) {
        // The two are replaced as a pair, so a blank second instruction of the batch also clears
        // the bank's. The transaction type still comes from the bank's code.
        Estado.Primeira_Instrucao = Linha.texto(QStringLiteral("Primeira_Instrucao_de_Cobranca"));
        Estado.Segunda_Instrucao = Linha.texto(QStringLiteral("Segunda_Instrucao_de_Cobranca"));
    }
}

void TGera_txt_do_Bordero::Gera_Detalhes()
{
    // The layouts are read once before the loop, since they are the same for each title. A layout
    // without items comes back empty, and the records for drawer, message and NFe key are then
    // left out without using up a record number.
    const std::vector<TItem_Layout> detalhe = Itens_do_Layout(Layout_Detalhe);
    const std::vector<TItem_Layout> sacador = Itens_do_Layout(Layout_Sacador);
    const std::vector<TItem_Layout> mensagem = Itens_do_Layout(Layout_Mensagem);
    const std::vector<TItem_Layout> chave_nfe = Itens_do_Layout(Layout_Chave_NFe);
    const bool com_mensagens = !Arquivo_de_Remessa_Instrucao_Avulsa && !Bordero_de_Pagamento();
    // Count and total belong to one lot, so they restart on each call, while Numero_Registro runs
    // on through the file.
    Estado.Titulos_do_Lote = 0;
    Estado.Total_do_Lote = vx::Decimal();
    for (const TLinha_Bordero &linha : cdsDados_do_Txt) {
        ++Estado.Numero_Registro;
        ++Estado.Titulos_do_Lote;
        Busca_Instrucoes_de_Cobranca(linha);
        Escrever(Layout_Detalhe, detalhe, linha);
        if (!sacador.empty()) {
            ++Estado.Numero_Registro;
            Escrever(Layout_Sacador, sacador, linha);
        }
        if (com_mensagens && !mensagem.empty()) {
            bool alguma = false;
            for (const char *m : {"Bordero_Mensagem_01", "Bordero_Mensagem_02", "Bordero_Mensagem_03", "Bordero_Mensagem_04"})
                alguma = alguma || !linha.texto(QString::fromLatin1(m)).trimmed().isEmpty();
            // The message record is written only when at least one of the four messages has text,
            // so a title without messages takes no extra record.
            if (alguma) {
                ++Estado.Numero_Registro;
                Escrever(Layout_Mensagem, mensagem, linha);
            }
        }
        if (!chave_nfe.empty()) {
            ++Estado.Numero_Registro;
            Escrever(Layout_Chave_NFe, chave_nfe, linha);
        }
        // Rebates are taken off: a title of 500 with a rebate of 20 and another of 300 without one
        // bring the total to 780.
        Estado.Total_do_Lote = Estado.Total_do_Lote + valor_da_linha(linha, "Titulo_Valor") - valor_da_linha(linha, "Abatimento_Valor");
    }
}

bool TGera_txt_do_Bordero::Solicita_Percentual_de_Juros_Mora()
{
    // Repeats until a number is typed or the user declines to try again. A cancelled box and a
    // blank answer are treated alike; text that does not convert brings a notice and the box once
    // more.
    for (;;) {
        const std::optional<QString> resposta =
            vx::inputBox(QStringLiteral("Juros de Mora Mensal"), QStringLiteral("Forneça a Taxa de Juros Mensal em Percentual:"));
        if (!resposta || resposta->trimmed().isEmpty()) {
            if (!vx::confirm(QStringLiteral("Deseja digitar novamente o Percentual !!!")))
                return false;
            continue;
        }
        try {
            Percentual_de_Juros_Mora = vx::strToDecimal(resposta->trimmed());
            return true;
        } catch (const vx::ConvertError &) {
            vx::information(QStringLiteral("Por favor digitar um percentual correto ou deixe em branco para cancelar !!!"));
        }
    }
}

void TGera_txt_do_Bordero::Execute()
{
    // The flag turns true only after the commit, so each early return leaves it false for the
    // caller.
    Geracao_do_TXT_OK = false;
    Busca_Dados_do_Bordero(TFiltro_Banco::Todos);
    if (cdsDados_do_Txt.empty()) {
        vx::information(QStringLiteral("Não existem Borderos para serem enviados !"));
        return;
    }
    const TLinha_Bordero &primeira = cdsDados_do_Txt.front();
    // Bank and species are copied out now because later loads replace the rows that primeira
    // refers to.
    const int banco = inteiro_da_linha(primeira, "Numero_Registro_Banco");
    const int especie = Arquivo_de_Remessa_Instrucao_Avulsa ? Especie_Layout_da_Instrucao_Avulsa(inteiro_da_linha(primeira, "ID_Especie_Titulo"))
                                                            : inteiro_da_linha(primeira, "ID_Especie_Banco_Layout");
    const Vetor_Dinamico_Padrao layout = Select_Generico_Linha_SFI(
        QStringLiteral("Select ID_Banco_Layout, Numero_Sequencial_da_Remessa, Qtde_de_Dias_para_Protesto From FI_Banco_Layout"
                       " Where Numero_Registro_Banco = %1 And ID_Especie_Banco_Layout = %2 And Remessa_ou_Retorno = 'REM' Order By ID_Banco_Layout")
            .arg(vx::sqlNumber(banco), vx::sqlNumber(especie)));
    if (layout.isEmpty()) {
        vx::information(QStringLiteral("Não Existe Layout Pré-Cadastrado!"));
        return;
    }
    ID_Banco_Layout_Item = layout.value(0).trimmed().toInt();
    Numero_Sequencial_da_Remessa = layout.value(1).trimmed().toLongLong();
    Qtde_de_Dias_para_Protesto = layout.value(2).trimmed().toInt();
    // A stored number is the bank's own count of our files (payments): it moves on after a whole file.
    const bool avancar_sequencia = Numero_Sequencial_da_Remessa != 0 && (especie == 5 || especie == 6);
    // This must follow the setting of avancar_sequencia, which looks at the stored number: once
    // the day's count is filled in, a layout without a stored sequence would look as if it had
    // one.
    if (Numero_Sequencial_da_Remessa == 0)
        Numero_Sequencial_da_Remessa = Conta_Borderos_do_Dia();

    // A fresh state keeps counters and totals of an earlier run on the same object out of this
    // file.
    Estado = TEstado_Remessa();
    Estado.Numero_Sequencial = Numero_Sequencial_da_Remessa;
    Estado.Dias_para_Protesto = Qtde_de_Dias_para_Protesto;
    Estado.Especie_Layout = especie;
    Estado.Banco_do_Layout = banco;
    Estado.Bordero_de_Pagamento = Bordero_de_Pagamento();
    Estado.Agora = vx::now();
    try {
        F = std::make_unique<vx::TextFileOutput>(Arquivo_de_Remessa.trimmed());
    } catch (const vx::TextFileOutputError &erro) {
        vx::information(QStringLiteral("Erro na Criação do Arquivo!!!") + QLatin1Char('\r') + QString::fromUtf8(erro.what()));
        return;
    }
    if (especie == 1 || especie == 2) {
        if (!Solicita_Percentual_de_Juros_Mora()) {
            F.reset(); // nothing is left at the file's name
            return;
        }
        Estado.Percentual_Juros_Mora = Percentual_de_Juros_Mora;
    }
    try {
        Gera_Header_do_Arquivo();
        if (!Estado.Bordero_de_Pagamento) {
            // This path writes no lot header, which is where the number would otherwise go up, so
            // the single lot is numbered here.
            Estado.Numero_do_Lote = 1;
            Gera_Detalhes();
        } else {
            // Other banks' bills first (a title without a line among them), then the account's bank.
            for (const TFiltro_Banco passo : {TFiltro_Banco::Outros_Bancos, TFiltro_Banco::Mesmo_Banco}) {
                Busca_Dados_do_Bordero(passo);
                // A pass without rows writes no lot at all, and the check also protects the header
                // and trailer, which read the first row.
                if (cdsDados_do_Txt.empty())
                    continue;
                Gera_Header_do_Lote();
                Gera_Detalhes();
                Gera_Trailer_do_Lote();
            }
        }
        // The last payment pass may have left the list empty or with part of the titles. The file
        // trailer reads the first row, so the whole batch is loaded again, as it was for the file
        // header.
        Busca_Dados_do_Bordero(TFiltro_Banco::Todos);
        Gera_Trailer_do_Arquivo();
        // The commit comes after the trailer; the handlers below drop F without it, so a failure
        // halfway does not pass for a finished file.
        F->commit();
    } catch (const TCodigo_de_Barras_Invalido &) {
        // This handler stands before the general one so that a bad barcode shows its own message.
        F.reset();
        vx::information(Mensagem_Codigo_de_Barras_Invalido);
        return;
    } catch (const std::exception &erro) {
        F.reset();
        vx::information(QStringLiteral("Erro na Geração do Arquivo TXT !") + QLatin1Char('\r') + QString::fromUtf8(erro.what()));
        return;
    }
    F.reset();
    vx::information(QStringLiteral("Bordero Gerado com Sucesso!"));
    Geracao_do_TXT_OK = true;
    // The file is already committed here, so a run that failed keeps its number for the next
    // attempt. A file numbered 57 stores 58, found by layout species and bank.
    if (avancar_sequencia) {
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("atualiza_numero_sequencial_da_remessa"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_especie_banco_layout"), QString::number(especie));
        Adicionar_Elemento_XML(comando, QStringLiteral("numero_registro_banco"), QString::number(banco));
        Adicionar_Elemento_XML(comando, QStringLiteral("novo_numero_sequencial_da_remessa"), QString::number(Numero_Sequencial_da_Remessa + 1));
        Enviar_Comando_SFI(Texto_Comando_XML(comando));
    }
}
