-- NF-e correction letters: invoice 16600 (authorised and printed) has a letter the tax authority
-- accepted (printable) and a second one awaiting the demo user's approval; invoice 16601
-- (authorised) has none yet.

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, Data_Saida_NF_Fat, ID_Representante, ID_Responsavel_Frete,
                            Qtde_Vol_Transportados, Especie_Vol_Transportados, Marca_Vol_Transportados, Peso_Total_Bruto_NF_Fat,
                            Peso_Total_Liquido_NF_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat, Valor_Total_ZFranca_NF_Fat,
                            ICMS_Base_Fat, ICMS_Valor_Total_Fat, IPI_Base_Fat, IPI_Valor_Total_Fat, Valor_Total_Mercadoria_Fat,
                            Valor_Total_NF_Fat, Outras_Despesas_Acessorias, ID_Status_Faturamento, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada,
                            NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria, Chave_Acesso_NFE,
                            NFE_Retorno_Codigo_Status, NFE_Retorno_Descr_Status, NFE_Tipo_de_Emissao, NFE_Data_Protocolo_Autoriz,
                            NFE_Numero_Protocolo_Autoriz)
VALUES
  (1, 16600, 1, 3002, 1, 2, '2026-12-11 08:00:00', '2026-12-11 00:00:00', 1, '2026-12-11 15:00:00', 3, 1, 1, 'BOBINA', 'VANDRELUX',
   1.500, 1.490, 0, 0, 0, 1650.00, 297.00, 1650.00, 82.50, 1650.00, 1732.50, 0, 3, '5101', 'N', 'N', 'N', 'N',
   '35261212345678000195550010000166001315737081', '100', 'Autorizado o uso da NF-e', 1, '2026-12-11 09:10:00', '135260000166001'),
  (1, 16601, 1, 3002, 1, 2, '2026-12-12 08:00:00', '2026-12-12 00:00:00', 1, '2026-12-12 15:00:00', 3, 1, 1, 'BOBINA', 'VANDRELUX',
   1.000, 0.990, 0, 0, 0, 1100.00, 198.00, 1100.00, 55.00, 1100.00, 1155.00, 0, 2, '5101', 'N', 'N', 'N', 'N',
   '35261212345678000195550010000166011315816272', '100', 'Autorizado o uso da NF-e', 1, '2026-12-12 09:10:00', '135260000166011');

INSERT INTO FA_Nota_Fiscal_NFe_Evento (ID_Serie, ID_Nota_Fiscal, ID_NFe_Evento, Tipo_Evento, Numero_Protocolo, Data_e_Hora, Descricao_Evento)
VALUES (1, 16600, 1, '110100', '135260000166001', '2026-12-11 09:10:00', 'Autorizado o uso da NF-e'),
       (1, 16600, 2, '110110', '135260000166002', '2026-12-14 11:20:00', 'Carta de Correção registrada'),
       (1, 16601, 1, '110100', '135260000166011', '2026-12-12 09:10:00', 'Autorizado o uso da NF-e');

INSERT INTO FA_Nota_Fiscal_Carta_Correcao (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao, Data_Inclusao, ID_Resp_Inclusao,
                                           ID_Status_Carta_Correcao, Descricao_Carta_Correcao, ID_Serie_NFe_Evento,
                                           ID_Nota_Fiscal_NFe_Evento, ID_NFe_Evento, Tipo_Evento, Data_Aprovacao, ID_Resp_Aprovacao)
VALUES (1, 16600, 1, '2026-12-14 09:00:00', 1, 3, 'Onde se le Pedido OC-10904 leia-se Pedido OC-10940', 1, 16600, 2, '110110',
        '2026-12-14 11:00:00', 1),
       (1, 16600, 2, '2026-12-16 10:00:00', 1, 4, 'Marca dos volumes: onde se le VANDRELUX leia-se VANDRELUX ACOS', NULL, NULL,
        NULL, NULL, NULL, 1);
