/*
 * Turns fixed-column RND files from one EDI customer into a printed report, one file after
 * another. The user picks names into a hidden list; processing checks the sender on each file's
 * first line, then reads line by line, choosing a reader by the three-character record type.
 * Header values last for the whole file, item values gather in Registro_ until the item ends, and
 * seven delivery slots gather in Itens_ until a schedule row is written. Rows go into datasets
 * owned by the report, tied together by ID_Interpretacao, and are transferred, linked and printed
 * at the end. The customer's rule decides how dates, codes and schedule rows are treated.
 */
#include "client/edi/UfrmRecepcao_Arquivos.h"

#include "client/edi/EDI_Arquivos_RND.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmSelecionar_Arquivos.h"

#include "platform/files/IniFile.h"
#include "platform/files/RecordFile.h"
#include "platform/format/Format.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <cmath>

namespace {

// One window is registered per row. The rows must have static lifetime, because the window
// factories below keep references to them.
const Cliente_Recepcao kClientes[] = {
    {"TfrmRecepcao_Arquivos_Didado", "Recepção de Arquivos Didado", "Didado", "88610324", "Didado", Cliente_Recepcao::Didado},
    {"TfrmRecepcao_Arquivos_Vovirov", "Recepção de Arquivos Vovirov", "Vovirov", "51137859", "Vovirov", Cliente_Recepcao::Padrao},
    {"TfrmRecepcao_Arquivos_Rovadi", "Recepção de Arquivos Rovadi", "Rovadi", "51966612", "Rovadi", Cliente_Recepcao::Rovadi},
    {"TfrmRecepcao_Arquivos_Vozavev", "Recepção de Arquivos Vozavev Vedoruza", "Vozavev", "59104273", "Vozavev Vedoruza",
     Cliente_Recepcao::Padrao},
};

// The first exact match wins and an unknown code comes back unchanged, so the report shows the raw
// code rather than a blank: with P and R in the table, "P" gives "Produção" and "Z" stays "Z".
QString Traduzir(const QString &Valor, std::initializer_list<std::pair<const char *, const char *>> Tabela)
{
    for (const auto &par : Tabela)
        if (Valor == QString::fromUtf8(par.first))
            return QString::fromUtf8(par.second);
    return Valor;
}

QString Tipo_Fornecimento(const QString &Valor, Cliente_Recepcao::Regras Regra)
{
    // The Didado rule knows two codes, so its "E" is printed as "E", where the other rules give a
    // text.
    switch (Regra) {
    case Cliente_Recepcao::Didado:
        return Traduzir(Valor, {{"P", "Produção"}, {"R", "Reposição"}});
    case Cliente_Recepcao::Rovadi:
        return Traduzir(Valor, {{"P", "Produção"}, {"R", "Reposição"}, {"E", "Export. Prod."}, {"X", "Outros"},
                                {"A", "Amostra"}, {"D", "Direct Shipment"}, {"N", "Export. Reposicao "}});
    default:
        return Traduzir(Valor, {{"P", "Produção"}, {"R", "Reposição"}, {"E", "Exportação Produto"}, {"X", "Outros"},
                                {"A", "Amostra"}, {"D", "Direct Shipment"}, {"N", "Export. Reposição"}});
    }
}

// YYMMDD as dd/mm/yy, each pair as it stands.
QString Data_Curta(const QString &AAMMDD)
{
    // "240315" becomes "15/03/24". Nothing is validated: "000000" gives "00/00/00", and even an
    // empty text gives "//", so the result is never empty. Callers that want a missing date left
    // out must test the digits first.
    return AAMMDD.mid(4, 2) + QLatin1Char('/') + AAMMDD.mid(2, 2) + QLatin1Char('/') + AAMMDD.left(2);
}

// Columns count from 1 and both ends belong to the field, as in the other reads of a line.
double Numero(const QString &Linha, int Inicio, int Fim)
{
    return Campo_RND_Valor(Linha, Inicio, Fim).toDouble();
}

} // namespace

TfrmRecepcao_Arquivos::TfrmRecepcao_Arquivos(const Cliente_Recepcao &Cliente, QWidget *owner) : QDialog(owner), Cliente_(Cliente)
{
    // Drops the leading T of the class name: TfrmRecepcao_Arquivos_Rovadi becomes
    // frmRecepcao_Arquivos_Rovadi.
    setObjectName(QString::fromLatin1(Cliente.Classe).mid(1));
    setWindowTitle(QString::fromUtf8(Cliente.Titulo));
    vx::FormBuilder form(this);
    auto botoes = form.row();
    btnSelecionar_Arquivos = botoes.button(QStringLiteral("btnSelecionar_Arquivos"), QStringLiteral("&Selecionar Arquivos"),
                                           [this] { btnSelecionar_ArquivosClick(); });
    btnProcessar_Arquivos = botoes.button(QStringLiteral("btnProcessar_Arquivos"), QStringLiteral("&Processar Arquivos"),
                                          [this] { btnProcessar_ArquivosClick(); });
    stxtNome_Arquivo = form.label(QStringLiteral("stxtNome_Arquivo"), QString());
    stxtNome_Arquivo->setAlignment(Qt::AlignCenter);
    stxtNome_Arquivo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    stxtArquivoNdeN = form.label(QStringLiteral("stxtArquivoNdeN"), QString());
    pgrsTotalArquivos = form.add<QProgressBar>(QStringLiteral("pgrsTotalArquivos"), nullptr, QStringLiteral("Arquivos"));
    stxtNome_Arquivo_Processado = form.label(QStringLiteral("stxtNome_Arquivo_Processado"), QString());
    lboxLista_Arquivos = form.add<QListWidget>(QStringLiteral("lboxLista_Arquivos"));
    // Serves purely as storage for the chosen names between the two buttons.
    lboxLista_Arquivos->setVisible(false);
    setMinimumWidth(420);
    // Needs the labels and the progress bar to exist already, so it closes the constructor.
    Mostrar_Processamento(false);
}

void TfrmRecepcao_Arquivos::showEvent(QShowEvent *event)
{
    // The customer's download folder and CNPJ root, from section EDI of the settings file; a
    // folder given without a mask offers every file of it.
    const vx::IniFile ini(vx::systemPath(QStringLiteral("Vandrelux_Cliente.ini")));
    // Forms the end of both keys, so each customer has its own folder and root entries in the same
    // section.
    const QString cliente = QString::fromLatin1(Cliente_.Cliente);
    QString pasta = ini.value(QStringLiteral("EDI"), QStringLiteral("Pasta_Recepcao_") + cliente);
    if (!pasta.isEmpty() && !TfrmSelecionar_Arquivo::Termina_em_Mascara(pasta))
        pasta += pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\')) ? QStringLiteral("*.*") : QStringLiteral("/*.*");
    Path_Arquivos_Recepcao_Eletronica = pasta;
    // Has to be the bare eight digits: Processar_Arquivo compares it for equality with the first
    // eight characters of the sender, so punctuation or a full CNPJ in the settings would refuse
    // all files.
    Raiz_CNPJ = ini.value(QStringLiteral("EDI"), QStringLiteral("Raiz_CNPJ_") + cliente).trimmed();
    if (Raiz_CNPJ.isEmpty())
        Raiz_CNPJ = QString::fromLatin1(Cliente_.Raiz_Padrao);
    QDialog::showEvent(event);
}

void TfrmRecepcao_Arquivos::btnSelecionar_ArquivosClick()
{
    // Emptied before the picker opens, so leaving it without a choice also discards the earlier
    // selection.
    lboxLista_Arquivos->clear();
    TfrmSelecionar_Arquivo selecao(this);
    selecao.Path_Arquivos = Path_Arquivos_Recepcao_Eletronica;
    vx::showModal(selecao);
    const QStringList nomes = selecao.Arquivos_Selecionados();
    if (nomes.isEmpty())
        return;
    lboxLista_Arquivos->addItems(nomes);
    stxtNome_Arquivo->setText(nomes.size() == 1 ? QStringLiteral("1 Arquivo Selecionado para Processamento")
                                                : QString::number(nomes.size()) + QStringLiteral(" Arquivos Selecionados para Processamento"));
}

void TfrmRecepcao_Arquivos::btnProcessar_ArquivosClick()
{
    const int total = lboxLista_Arquivos->count();
    if (total == 0) {
        vx::information(QStringLiteral("Não Existem Arquivos à serem processados !"));
        return;
    }
    Mostrar_Processamento(true);
    // The range starts at 1 to agree with k, which counts files from 1 while the list counts from
    // 0.
    pgrsTotalArquivos->setRange(1, total);
    // A conversion or read error leaves the click here, the processing layout shown.
    bool fechar = false;
    for (int k = 1; k <= total; ++k) {
        stxtArquivoNdeN->setText(QStringLiteral("Processando Arquivo %1/%2").arg(k).arg(total));
        pgrsTotalArquivos->setValue(k);
        // Lets the label and bar repaint during the loop. User input is held back, otherwise a
        // second click could start processing again inside this one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The call stands to the left of || on purpose: the other way round, the first file read
        // successfully would short-circuit the rest and they would not be processed.
        fechar = Processar_Arquivo(lboxLista_Arquivos->item(k - 1)->text()) || fechar;
    }
    lboxLista_Arquivos->clear();
    Mostrar_Processamento(false);
    stxtNome_Arquivo->clear();
    vx::information(QStringLiteral("Fim de Processamento"));
    // Closes once at least one file was printed; if all were refused, the dialog stays open for
    // another selection.
    if (fechar)
        close();
}

void TfrmRecepcao_Arquivos::Mostrar_Processamento(bool Visivel)
{
    stxtArquivoNdeN->setVisible(Visivel);
    pgrsTotalArquivos->setVisible(Visivel);
    stxtNome_Arquivo_Processado->setVisible(Visivel);
    // The window grows to make room for the progress widgets and shrinks back when they are
    // hidden.
    resize(width(), Visivel ? 220 : 132);
}

bool TfrmRecepcao_Arquivos::Processar_Arquivo(const QString &Arquivo)
{
    // Each file gets a fresh report with its own datasets; assigning it also releases a report
    // left behind by a run that ended in an exception.
    if (Cliente_.Regra == Cliente_Recepcao::Didado)
        rpt_Recebimento = std::make_unique<TrptRecebimento_Didado>();
    else
        rpt_Recebimento = std::make_unique<TrptRecebimento_Eletronico_Arquivos>();
    rpt_Recebimento->Abrir_Tabelas();
    Limpar_Campos_Registro();
    Limpar_Campos_Itens();
    sRegistro_Atual = 1;
    // Item numbers restart per file and are raised before use, so the first PE1 is item 1.
    ID_Interpretacao = 0;
    Item_Aberto = false;

    // The picker lists the names of its folder; only the name is taken, in that folder.
    const QString pasta = TfrmSelecionar_Arquivo::Separar_Pasta_Mascara(Path_Arquivos_Recepcao_Eletronica).Pasta;
    // fileName strips any path from the list entry, so reading stays inside the download folder.
    // The mask is split off first because the stored path ends in one.
    const vx::RecordFile conteudo = vx::RecordFile::read(QDir(pasta).filePath(QFileInfo(Arquivo).fileName()));
    // An empty file has no first line; an empty text is passed instead of calling first() on an
    // empty list.
    const QString transmissor = Retornar_Transmissor_do_Arquivo(conteudo.count() > 0 ? conteudo.lines().first() : QString());
    // The length test refuses a sender too short to hold a root. The match covers the first eight
    // digits, so any branch of the customer is accepted.
    if (transmissor.size() < 8 || transmissor.left(8) != Raiz_CNPJ) {
        vx::information(QStringLiteral("Arquivo ") + Arquivo + QStringLiteral(" Não Pertence a ") + QString::fromUtf8(Cliente_.Nome)
                        + QStringLiteral(", Verifique!"));
        // Returning false tells the caller that this file gives no reason to close the dialog;
        // processing goes on with the next one.
        rpt_Recebimento.reset();
        return false;
    }
    Nome_do_Arquivo = Arquivo;
    if (Cliente_.Regra != Cliente_Recepcao::Didado)
        stxtNome_Arquivo_Processado->setText(Arquivo);

    // One summary row, so one page, per item (PE1).
    sTotal_Registros = 0;
    // Counted in a pass of its own before interpretation; the total is what the closing message
    // reports as pages.
    for (const QString &linha : conteudo.lines())
        if (Campo_RND(linha, 1, 3) == QLatin1String("PE1"))
            ++sTotal_Registros;
    for (const QString &linha : conteudo.lines()) {
        sLinha = linha;
        Interpretar_Linha();
    }
    // A file that ends without an FTP line still has its last item pending; without this its
    // summary row would be missing from the report.
    if (Item_Aberto)
        Gravar_Registro_Interpretacao();

    // The order matters: the printed item rows must exist before Ligar_Itens ties them to their
    // summary rows, and both must be done before Imprimir.
    Transferir_Itens_para_Relatorio();
    rpt_Recebimento->Ligar_Itens();
    if (Cliente_.Regra == Cliente_Recepcao::Rovadi)
        rpt_Recebimento->qrlTitulo->setText(QStringLiteral("Recepção de Arquivos Eletrônicos Rovadi"));
    rpt_Recebimento->Imprimir();
    // Releases the report and its datasets before the message waits for the user.
    rpt_Recebimento.reset();
    vx::information(QStringLiteral("Total de Páginas Impressas :") + QString::number(sTotal_Registros));
    sTotal_Registros = 0;
    return true;
}

void TfrmRecepcao_Arquivos::Interpretar_Linha()
{
    // Columns 1 to 3 name the record type. Types not listed here are skipped without a message.
    // ITP feeds the header, PE1 opens an item, PE2 and PE6 add to it, and PE3 and PE5 lead to
    // schedule rows.
    const QString tipo = Campo_RND(sLinha, 1, 3);
    if (tipo == QLatin1String("ITP")) {
        Interpretar_Registro_ITP();
    } else if (tipo == QLatin1String("PE1")) {
        // The item before ends here: its PE1, PE2 and PE6 values make its summary row.
        if (Item_Aberto)
            Gravar_Registro_Interpretacao();
        // Raised after the previous item's row is written, since that row still uses the old
        // number, and before this item's schedule lines, which take the new one.
        ++ID_Interpretacao;
        Interpretar_Registro_PE1();
        Item_Aberto = true;
    } else if (tipo == QLatin1String("PE2")) {
        Interpretar_Registro_PE2();
    } else if (tipo == QLatin1String("PE3")) {
        Interpretar_Registro_PE3();
    } else if (tipo == QLatin1String("PE5")) {
        Interpretar_Registro_PE5();
        // Writes a schedule row under all rules. Under the Didado rule it also carries the PE3
        // values still waiting in the slots; under the others PE3 has already written its own row
        // and emptied them.
        Gravar_Item_Interpretacao();
    } else if (tipo == QLatin1String("PE6")) {
        Interpretar_Registro_PE6();
    } else if (tipo == QLatin1String("FTP")) {
        // Closes the last item first, so that the trailer values do not slip into its summary row.
        if (Item_Aberto)
            Gravar_Registro_Interpretacao();
        Interpretar_Registro_FTP();
    }
}

bool TfrmRecepcao_Arquivos::Ler_Data(const QString &Campo, int Inicio, bool Estrito)
{
    const QString aammdd = Campo_RND(sLinha, Inicio, Inicio + 5);
    const bool ano = aammdd.left(2) != QLatin1String("00");
    const bool mes = aammdd.mid(2, 2) != QLatin1String("00");
    const bool dia = aammdd.mid(4, 2) != QLatin1String("00");
    // Strict needs all three pairs to differ from "00"; otherwise a year or a month is enough.
    // "240300" is refused when strict, but when lenient it is stored as "00/03/24". "000015" fails
    // both ways. On failure the field is not written.
    if (Estrito ? !(ano && mes && dia) : !(ano || mes))
        return false;
    Registro_[Campo] = Data_Curta(aammdd);
    return true;
}

void TfrmRecepcao_Arquivos::Interpretar_Registro_ITP()
{
    const bool rovadi = Cliente_.Regra == Cliente_Recepcao::Rovadi;
    // Going through a number drops leading zeros: "007" is stored as "7".
    Cabecalho_[QStringLiteral("ID_Processo")] = QString::number(Campo_RND_Inteiro(sLinha, 4, 6));
    Cabecalho_[QStringLiteral("Versao_Transacao")] = Campo_RND_Inteiro(sLinha, 7, 8);
    Cabecalho_[QStringLiteral("Controle_Transmissao")] = QString::number(Campo_RND_Inteiro(sLinha, 9, 13));
    // The header is kept across files: read the date into the working record and move it.
    Registro_.remove(QStringLiteral("Data_Geracao_Movimento"));
    if (Ler_Data(QStringLiteral("Data_Geracao_Movimento"), 14, rovadi))
        Cabecalho_[QStringLiteral("Data_Geracao_Movimento")] = Registro_.take(QStringLiteral("Data_Geracao_Movimento"));
    else if (rovadi)
        vx::information(QStringLiteral("Data da Geração do Movimento Incorreta"));

    const QString hh = Campo_RND(sLinha, 20, 21), mm = Campo_RND(sLinha, 22, 23), ss = Campo_RND(sLinha, 24, 25);
    // Rovadi needs all six digits zero to count as no time, the others just hour and minute. So
    // "000030" is 00:00:30 for Rovadi and plain midnight for the rest.
    const bool zero = rovadi ? hh == QLatin1String("00") && mm == QLatin1String("00") && ss == QLatin1String("00")
                             : hh == QLatin1String("00") && mm == QLatin1String("00");
    QTime hora(0, 0);
    if (!zero) {
        // An hour such as 25 makes the QTime invalid and the exception ends the processing of the
        // selection. Text that is not a number converts to 0 and passes as such.
        hora = QTime(hh.toInt(), mm.toInt(), ss.toInt());
        if (!hora.isValid())
            throw vx::ConvertError(QStringLiteral("'%1' não é uma hora válida").arg(hh + mm + ss));
    } else if (rovadi) {
        vx::information(QStringLiteral("Hora da Geração do Movimento Incorreta"));
    }
    // Stored as a QTime, not as text, because Gravar_Registro_Interpretacao picks the field setter
    // by the value's type.
    Cabecalho_[QStringLiteral("Hora_Geracao_Movimento")] = hora;
    Cabecalho_[QStringLiteral("Identificacao_Transmissor")] = Campo_RND(sLinha, 26, 39);
    Cabecalho_[QStringLiteral("Identificacao_Receptor")] = Campo_RND(sLinha, 40, 53);
    Cabecalho_[QStringLiteral("Codigo_Interno_Transmissor")] = Campo_RND(sLinha, 54, 61);
    Cabecalho_[QStringLiteral("Codigo_Interno_Receptor")] = Campo_RND(sLinha, 62, 69);
    Cabecalho_[QStringLiteral("Nome_Transmissor")] = Campo_RND(sLinha, 70, 94);
    Cabecalho_[QStringLiteral("Nome_Receptor")] = Campo_RND(sLinha, 95, 119);
}

void TfrmRecepcao_Arquivos::Interpretar_Registro_PE1()
{
    QString fabrica = Campo_RND(sLinha, 4, 6);
    // The plant names belong to the other rules; Rovadi's plant code is kept as sent.
    if (Cliente_.Regra != Cliente_Recepcao::Rovadi)
        fabrica = Traduzir(fabrica, {{"001", "001 - Matriz"}, {"002", "002 - Chassis/Caminhão/Jeep"}, {"005", "005 = Fibras/Solda"}});
    Registro_[QStringLiteral("Fabrica_Destino")] = fabrica;
    Registro_[QStringLiteral("ID_Programa_Atual")] = Campo_RND(sLinha, 7, 15);
    // The answer is not used: a date without year and month leaves no entry in Registro_, and the
    // summary column is then not set.
    Ler_Data(QStringLiteral("Data_Programa_Atual"), 16, false);
    Registro_[QStringLiteral("ID_Programa_Anterior")] = Campo_RND(sLinha, 22, 30);
    Ler_Data(QStringLiteral("Data_Programa_Anterior"), 31, false);
    Registro_[QStringLiteral("Codigo_Item_Cliente")] = Campo_RND(sLinha, 37, 66);
    Registro_[QStringLiteral("Codigo_Item_Fornecedor")] = Campo_RND(sLinha, 67, 96);
    Registro_[QStringLiteral("Numero_Pedido_Compra")] = Campo_RND(sLinha, 97, 108);
    Registro_[QStringLiteral("Codigo_Local_Destino")] = Campo_RND(sLinha, 109, 113);
    Registro_[QStringLiteral("Identificacao_Contato")] = Campo_RND(sLinha, 114, 124);
    Registro_[QStringLiteral("Codigo_Unidade_Medida")] = Campo_RND(sLinha, 125, 126);
    // A single digit, needed later: it tells Gravar_Registro_Interpretacao how many decimals the
    // accumulated quantities hold.
    Registro_[QStringLiteral("Quantidade_Decimais")] = Campo_RND_Inteiro(sLinha, 127, 127);
    Registro_[QStringLiteral("Tipo_Fornecimento")] = Tipo_Fornecimento(Campo_RND(sLinha, 128, 128), Cliente_.Regra);
}

void TfrmRecepcao_Arquivos::Interpretar_Registro_PE2()
{
    const bool rovadi = Cliente_.Regra == Cliente_Recepcao::Rovadi;
    // Rovadi's dates are built unless all three pairs hold "00".
    auto data = [&](const QString &campo, int inicio) {
        const QString aammdd = Campo_RND(sLinha, inicio, inicio + 5);
        if (!rovadi)
            Ler_Data(campo, inicio, false);
        else if (aammdd != QLatin1String("000000"))
            Registro_[campo] = Data_Curta(aammdd);
    };
    data(QStringLiteral("Data_Ultima_Entrega_Embarque"), 4);
    Registro_[QStringLiteral("Numero_Ultima_NF")] = Campo_RND_Inteiro(sLinha, 10, 15);
    Registro_[QStringLiteral("Serie_Ultima_NF")] = Campo_RND(sLinha, 16, 19);
    data(QStringLiteral("Data_Ultima_NF"), 20);
    Registro_[QStringLiteral("Quantidade_Ultima_Entrega")] = Numero(sLinha, 26, 37);
    // Still the raw digits at this point. This and the next quantity are scaled when the item is
    // written, by the decimals its PE1 gave.
    Registro_[QStringLiteral("Quantidade_Entrega_Acumulada")] = Numero(sLinha, 38, 51);
    Registro_[QStringLiteral("Quantidade_Necessaria_Acumulada")] = Numero(sLinha, 52, 65);
    Registro_[QStringLiteral("Quantidade_Lote_Minimo")] = Numero(sLinha, 66, 77);
    Registro_[QStringLiteral("Codigo_Freq_Fornecimento")] = Campo_RND(sLinha, 78, 80);
    // Four characters, too short for Data_Curta, so both release dates stay as the text sent.
    Registro_[QStringLiteral("Data_Liberacao_Producao")] = Campo_RND(sLinha, 81, 84);
    Registro_[QStringLiteral("Data_Liberacao_Materia_Prima")] = Campo_RND(sLinha, 85, 88);
    Registro_[QStringLiteral("Codigo_Local_Descarga")] = Campo_RND(sLinha, 89, 95);
    Registro_[QStringLiteral("Periodo_Entrega_Embarque")] = Campo_RND(sLinha, 96, 99);
    Registro_[QStringLiteral("Codigo_Situacao_Item")] = Campo_RND(sLinha, 100, 101);
    Registro_[QStringLiteral("ID_Tipo_Programacao")] = Campo_RND(sLinha, 102, 102);
    Registro_[QStringLiteral("Pedido_Revenda")] = Campo_RND(sLinha, 103, 115);
    Registro_[QStringLiteral("Qualificacao_Programacao")] =
        Traduzir(Campo_RND(sLinha, 116, 116), {{"E", "Entrega"}, {"P", "Planejamento"}, {"C", "Complemento"}});
}

void TfrmRecepcao_Arquivos::Interpretar_Registro_PE3()
{
    const bool didado = Cliente_.Regra == Cliente_Recepcao::Didado;
    for (int n = 0; n < 7; ++n) {
        // Seven slots of 17 columns: 6 for the date, 2 for the hour, 9 for the quantity. Slot 0
        // starts at column 4, slot 6 at 4 + 17 * 6 = 106 and ends at 122.
        const int s = 4 + 17 * n;
        const QString aammdd = Campo_RND(sLinha, s, s + 5);
        Entrega &e = Itens_[n];
        if (!didado) {
            e.Dt_Entr = Data_Curta(aammdd);
            e.Hr_Entr = Campo_RND(sLinha, s + 6, s + 7);
            // A quantity of nine blanks is not converted; the slot keeps the value it was reset
            // to.
            if (Campo_RND(sLinha, s + 8, s + 16) != Gerar_Espacos(9))
                e.Qtd_Entr = Campo_RND_Inteiro(sLinha, s + 8, s + 16);
        } else {
            // A slot without year and month keeps its date empty, and
            // Transferir_Itens_para_Relatorio uses the empty date to leave the whole delivery out
            // of the print.
            if (aammdd.left(2) != QLatin1String("00") || aammdd.mid(2, 2) != QLatin1String("00")) {
                e.Dt_Entr = Data_Curta(aammdd);
                e.Hr_Entr = Campo_RND(sLinha, s + 6, s + 7);
            }
            e.Qtd_Entr = Campo_RND_Inteiro(sLinha, s + 8, s + 16);
        }
    }
    // Didado's schedule row pairs this line with the PE5 after it.
    if (!didado)
        Gravar_Item_Interpretacao();
}

void TfrmRecepcao_Arquivos::Interpretar_Registro_PE5()
{
    for (int n = 0; n < 7; ++n) {
        // Slots are 16 columns wide here: 6 for the date, 1 for the status, 9 for the last field.
        // Slot 6 starts at 4 + 16 * 6 = 100 and ends at 115.
        const int s = 4 + 16 * n;
        // Touches just the three fields PE3 does not fill, which is how one Didado row can hold
        // both lines.
        Entrega &e = Itens_[n];
        e.Dt_Ini = Data_Curta(Campo_RND(sLinha, s, s + 5));
        e.ID_Programacao = Traduzir(Campo_RND(sLinha, s + 6, s + 6), {{"1", "Firme"}, {"4", "Planejada"}});
        e.ID_Programacao_Atual = Campo_RND(sLinha, s + 7, s + 15);
    }
}

void TfrmRecepcao_Arquivos::Interpretar_Registro_PE6()
{
    Registro_[QStringLiteral("Fator_Conversao")] = Campo_RND(sLinha, 4, 13);
    Registro_[QStringLiteral("Alteracao_Tecnica_Item")] = Campo_RND(sLinha, 14, 17);
    Registro_[QStringLiteral("Codigo_Material")] = Campo_RND(sLinha, 18, 27);
    Registro_[QStringLiteral("Peso_Item")] = Campo_RND(sLinha, 28, 39);
    Registro_[QStringLiteral("Unidade_Medida")] = Campo_RND(sLinha, 40, 41);
}

void TfrmRecepcao_Arquivos::Interpretar_Registro_FTP()
{
    Registro_[QStringLiteral("Numero_Controle_Transmissao")] = Campo_RND_Inteiro(sLinha, 4, 8);
    Registro_[QStringLiteral("Quantidade_Registros_Transacao")] = Campo_RND_Inteiro(sLinha, 9, 17);
    // The last two digits are decimals: 12345 becomes 123.45.
    Registro_[QStringLiteral("Numero_Total_Valores")] = Numero(sLinha, 18, 34) / 100;
    Registro_[QStringLiteral("Categoria_Operacao")] = Campo_RND(sLinha, 35, 35);
}

void TfrmRecepcao_Arquivos::Gravar_Registro_Interpretacao()
{
    vx::ClientDataSet &resumo = rpt_Recebimento->cdsInterpretacao_Arquivo_Eletronico;
    // Written when the item ends, after its schedule rows; both sides carry the ID_Interpretacao
    // assigned at PE1, so the later write does not matter.
    resumo.append();
    resumo.fieldByName(QStringLiteral("ID_Interpretacao"))->setAsInteger(ID_Interpretacao);
    resumo.fieldByName(QStringLiteral("Nome_Arquivo"))->setAsString(Nome_do_Arquivo.left(80));
    resumo.fieldByName(QStringLiteral("Tipo_Registro"))->setAsString(QStringLiteral("PE1"));
    // Accumulated quantities by the item's decimals, to whole units.
    const int casas = Registro_.value(QStringLiteral("Quantidade_Decimais")).toInt();
    const double divisor = std::pow(10.0, casas);
    for (const QString &acumulada : {QStringLiteral("Quantidade_Entrega_Acumulada"), QStringLiteral("Quantidade_Necessaria_Acumulada")})
        if (Registro_.contains(acumulada))
            Registro_[acumulada] = qRound64(Registro_.value(acumulada).toDouble() / divisor);
    Registro_[QStringLiteral("Quantidade_Decimais")] = QString::number(casas);
    // Header values are written into each item's row, followed by the item's own. The keys are
    // used directly as field names, so whatever a reader stores must be named after a column of
    // the summary dataset.
    for (const QHash<QString, QVariant> *valores : {&Cabecalho_, &Registro_}) {
        for (auto it = valores->cbegin(); it != valores->cend(); ++it) {
            vx::Field *campo = resumo.fieldByName(it.key());
            // The stored type selects the setter, so a reader that changes from number to text
            // changes how its column is filled. Texts are cut to the column's width.
            if (it.value().typeId() == QMetaType::QTime)
                campo->setAsTime(it.value().toTime());
            else if (it.value().typeId() == QMetaType::Double)
                campo->setAsFloat(it.value().toDouble());
            else if (it.value().typeId() == QMetaType::LongLong || it.value().typeId() == QMetaType::Int)
                campo->setAsInteger(it.value().toLongLong());
            else
                campo->setAsString(it.value().toString().left(TrptRecebimento_Eletronico_Arquivos::Largura_Coluna(it.key())));
        }
    }
    resumo.post();
    ++sRegistro_Atual;
    // Closing the item and clearing its values go together: otherwise the end of the file would
    // write the row twice, or the next item would inherit fields that its own lines do not give.
    Item_Aberto = false;
    Limpar_Campos_Registro();
}

void TfrmRecepcao_Arquivos::Gravar_Item_Interpretacao()
{
    vx::ClientDataSet &itens = rpt_Recebimento->tblInterpretacao_Arquivo_Eletronico_Item;
    itens.append();
    itens.fieldByName(QStringLiteral("ID_Interpretacao"))->setAsInteger(ID_Interpretacao);
    for (int n = 1; n <= 7; ++n) {
        // Slots count from 0 and the numbered columns from 1, so slot 0 goes to the columns ending
        // in 1.
        const Entrega &e = Itens_[n - 1];
        itens.fieldByName(Coluna_Entrega("Dt_Entr_Embarque_Item_", n))->setAsString(e.Dt_Entr);
        itens.fieldByName(Coluna_Entrega("Hr_Entr_Embarque_Item_", n))->setAsString(e.Hr_Entr);
        itens.fieldByName(Coluna_Entrega("Qtd_Entr_Embarque_Item_", n))->setAsInteger(e.Qtd_Entr);
        itens.fieldByName(Coluna_Entrega("Dt_Ini_Entrega_Embarque_Item_", n))->setAsString(e.Dt_Ini);
        itens.fieldByName(Coluna_Entrega("ID_Programacao_", n))->setAsString(e.ID_Programacao);
        itens.fieldByName(Coluna_Entrega("ID_Programacao_Atual_", n))->setAsString(e.ID_Programacao_Atual);
    }
    itens.post();
    // Keeps a later line from repeating these deliveries, such as a PE5 whose preceding PE3 has
    // already been written as a row.
    Limpar_Campos_Itens();
}

void TfrmRecepcao_Arquivos::Transferir_Itens_para_Relatorio()
{
    // Two datasets are involved: lines are collected in the first, and the second is the copy that
    // Ligar_Itens and the print work with.
    vx::ClientDataSet &coletados = rpt_Recebimento->tblInterpretacao_Arquivo_Eletronico_Item;
    vx::ClientDataSet &impressos = rpt_Recebimento->cdsInterpretacao_Arquivo_Eletronico_Item;
    const bool aparar = Cliente_.Regra != Cliente_Recepcao::Didado;
    for (coletados.first(); !coletados.eof(); coletados.next()) {
        impressos.append();
        impressos.fieldByName(QStringLiteral("ID_Interpretacao"))->setAsInteger(coletados.fieldByName(QStringLiteral("ID_Interpretacao"))->asInteger());
        for (int n = 1; n <= 7; ++n) {
            const QString data = coletados.fieldByName(Coluna_Entrega("Dt_Entr_Embarque_Item_", n))->asString();
            // The three PE5 columns are copied unconditionally; date, hour and quantity join them
            // when the slot has a delivery date. In a row made from PE5 alone those three stay
            // unset instead of showing an empty date with a quantity beside it.
            QStringList colunas{Coluna_Entrega("Dt_Ini_Entrega_Embarque_Item_", n), Coluna_Entrega("ID_Programacao_", n), Coluna_Entrega("ID_Programacao_Atual_", n)};
            if (!(aparar ? data.trimmed() : data).isEmpty())
                colunas << Coluna_Entrega("Dt_Entr_Embarque_Item_", n) << Coluna_Entrega("Hr_Entr_Embarque_Item_", n) << Coluna_Entrega("Qtd_Entr_Embarque_Item_", n);
            for (const QString &coluna : colunas)
                impressos.fieldByName(coluna)->setValue(coletados.fieldByName(coluna)->value());
        }
        impressos.post();
    }
}

void TfrmRecepcao_Arquivos::Limpar_Campos_Registro()
{
    Registro_.clear();
}

void TfrmRecepcao_Arquivos::Limpar_Campos_Itens()
{
    for (Entrega &e : Itens_)
        e = Entrega();
}

void registerWindows_UfrmRecepcao_Arquivos()
{
    for (const Cliente_Recepcao &cliente : kClientes)
        vx::WindowRegistry::instance().add(QString::fromLatin1(cliente.Classe),
                                           [&cliente](QWidget *owner) -> QWidget * { return new TfrmRecepcao_Arquivos(cliente, owner); });
}
