/*
 * Prints text at line and column positions on a port that can only move forward.
 * Imprimir_na_Posicao turns a target line into line ends by comparing it with Linha_Atual, the one
 * piece of state, which Abrir_Porta_Impressora resets for each job. Text passes through the accent
 * conversion first and is encoded last, so the overstrike sequences reach the port as single
 * bytes.
 */
#include "platform/printing/Impressao_Texto.h"

#include "platform/format/Encoding.h"

namespace {

// Shared by every port: the client prints one job at a time.
int Linha_Atual = 0;

void writeText(vx::PrinterPort& port, const QString& text)
{
    port.write(vx::encode(text, vx::Charset::Windows1252));
}

} // namespace

void Abrir_Porta_Impressora(vx::PrinterPort& Arquivo, const QString& Porta_da_Impressora,
                            const QString& Sequencia_Inicial)
{
    Arquivo.open(Porta_da_Impressora);
    // The literal is split because C is a hex digit and would be taken into the \x1b escape. A
    // line count left by an earlier job, say 60, gives an advance of -60, so no line ends are sent
    // and the count becomes 0.
    Imprimir_na_Posicao(Arquivo, QStringLiteral("\x1b" "CH"), 0, 0);
    Imprimir_na_Posicao(Arquivo, Sequencia_Inicial, 1, 0);
    // The initial sequence moved the count to 1; resetting it makes that line the origin for the
    // fields.
    Linha_Atual = 0;
}

void Imprimir_na_Posicao(vx::PrinterPort& Arquivo, const QString& Texto, int Linha, int Coluna)
{
    const int avanco = Linha - Linha_Atual;
    Linha_Atual = Linha;
    Arquivo.write(QByteArray("\r"));
    Arquivo.flush();
    for (int i = 0; i < avanco; ++i)
        Arquivo.write(QByteArray(" \r\n"));
    for (int i = 0; i < Coluna; ++i) {
        Arquivo.write(QByteArray(" "));
        Arquivo.flush();
    }
    writeText(Arquivo, Converter_Acentos_Impressora(Texto));
    Arquivo.flush();
}

void Saltar_Pagina_Impressora(vx::PrinterPort& Arquivo)
{
    Arquivo.write(QByteArray("\f"));
    Arquivo.flush();
}

void Fechar_Porta_Impressora(vx::PrinterPort& Arquivo)
{
    Arquivo.close();
}

QString Fechar_Porta_apos_Falha(vx::PrinterPort& Arquivo, const std::exception& Falha)
{
    const auto* erroPorta = dynamic_cast<const vx::PrinterPortError*>(&Falha);
    // Port errors carry their text as a QString; for other exceptions what() is read as UTF-8.
    const QString erro = erroPorta ? erroPorta->message() : QString::fromUtf8(Falha.what());
    if (Arquivo.isOpen()) {
        try {
            Fechar_Porta_Impressora(Arquivo);
        } catch (const vx::PrinterPortError&) {
            // The first failure is the one reported.
        }
    }
    return erro;
}

// "ção" becomes c, backspace, comma, a, backspace, tilde, o: seven characters from three. Only the
// composed letters listed are split, and a letter followed by a separate combining mark passes
// unchanged.
QString Converter_Acentos_Impressora(const QString& Texto)
{
    QString result;
    // Three characters per letter is the largest growth possible, so the string never reallocates.
    result.reserve(Texto.size() * 3);
    for (QChar c : Texto) {
        QChar base;
        QChar mark;
        switch (c.unicode()) {
        case u'À': base = u'A'; mark = u'`'; break;
        case u'à': base = u'a'; mark = u'`'; break;
        case u'Á': base = u'A'; mark = u'\''; break;
        case u'É': base = u'E'; mark = u'\''; break;
        case u'Í': base = u'I'; mark = u'\''; break;
        case u'Ó': base = u'O'; mark = u'\''; break;
        case u'Ú': base = u'U'; mark = u'\''; break;
        case u'á': base = u'a'; mark = u'\''; break;
        case u'é': base = u'e'; mark = u'\''; break;
        case u'í': base = u'i'; mark = u'\''; break;
        case u'ó': base = u'o'; mark = u'\''; break;
        case u'ú': base = u'u'; mark = u'\''; break;
        case u'Â': base = u'A'; mark = u'^'; break;
        case u'Ê': base = u'E'; mark = u'^'; break;
        case u'Ô': base = u'O'; mark = u'^'; break;
        case u'â': base = u'a'; mark = u'^'; break;
        case u'ê': base = u'e'; mark = u'^'; break;
        case u'ô': base = u'o'; mark = u'^'; break;
        case u'Ã': base = u'A'; mark = u'~'; break;
        case u'Õ': base = u'O'; mark = u'~'; break;
        case u'ã': base = u'a'; mark = u'~'; break;
        case u'õ': base = u'o'; mark = u'~'; break;
        case u'Ç': base = u'C'; mark = u','; break;
        case u'ç': base = u'c'; mark = u','; break;
        default:
            result += c;
            // Continues the loop, not the switch, skipping the overstrike appended below.
            continue;
        }
        result += base;
        result += QChar(u'\b');
        result += mark;
    }
    return result;
}
