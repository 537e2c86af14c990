-- Certificates pending registration in the head office. Order 9301 (Forjaria Alfa, approved,
-- invoiced through the southern branch) asks for sheet C009301, separated for the expedition
-- with its balance, and sheet C009304, neither ready nor in stock (listed only with the two
-- options unticked). Order 9302 of the same customer was invoiced (invoice 9302, billing status
-- 3, March 2016) with lot C009302, still without its certificate. Order 9303 of Chapas
-- Amazônia asks for coil C009303, ready and in stock, on invoice 9303 in billing status 2
-- ("Possui NF Emitida" Sim).
-- PPAP: Forjaria Alfa's sheet of code ALFA-PPAP-01 waits for its submission and order 9301
-- has an open item of that code, so it is listed; Chapas Amazônia's sheet AMZ-BOB-200 waits
-- too, but no approved order asks for that code.
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra, ID_Empresa_Fat_Transferencia)
VALUES (9301, 1, 1, 1, 1, 1, '2016-03-01 09:00:00', 1, 2, 1, 1, 'OC-2016/041', 'Chapas para estampagem', 9, 1, 'S', 1, 2),
       (9302, 1, 1, 1, 1, 1, '2016-02-15 10:00:00', 1, 2, 1, 1, 'OC-2016/029', 'Faturado em março', 10, 1, 'S', 1, NULL),
       (9303, 1, 6, 6, 1, 5, '2016-03-04 14:30:00', 1, 2, 2, 3, 'ZFM-112', 'Zona Franca de Manaus', 9, 1, 'S', 1, NULL);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, ID_Qualidade_Material_PV, Emitir_Certificado,
                            Descricao_Material_PV, Codigo_Material_no_Cliente, ID_Status_Pedido_Item, Faturamento_por_Pecas,
                            Qtde_Total_Pedida_Item_PV, Qtde_Total_Atendida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV,
                            Valor_Total_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV, Observacao_PV,
                            Dureza_Item_PV, Lim_Escoamento_PV, Lim_Resistencia_PV, Perc_Alongamento_PV, Embutimento_Item_PV,
                            Perc_Carbono_PV, Perc_Manganes_PV, Cod_Tipo_Revestimento, Revest_Espessura_Camada_PV,
                            ID_Tipo_Acabamento, ID_Grau_Estampagem)
VALUES (9301, 1, 1, 6202, 6201, 'S', 'CHAPA SAE 1010 2,00 X 1200,00 X 3000,00 DECAPADO E OLEADO', 'ALFA-PPAP-01', 1, 'N', 12.500,
        0, 'TON', 4900, 61250.00, 5, 18, 0, 'Embalar em pallets de madeira', '55 HRB máx.', '180 a 280 MPa', '270 a 410 MPa',
        '30% mín.', '9,5 mm mín.', '0,13 máx.', '0,60 máx.', NULL, NULL, 1, 2),
       (9302, 1, 1, 6202, 6201, 'S', 'CHAPA SAE 1010 2,00 X 1200,00 X 3000,00 DECAPADO E OLEADO', 'ALFA-CH200', 3, 'N', 4.000,
        4.000, 'TON', 4850, 19400.00, 5, 18, 0, NULL, '55 HRB máx.', '180 a 280 MPa', '270 a 410 MPa', '30% mín.', NULL,
        '0,13 máx.', '0,60 máx.', NULL, NULL, 1, NULL),
       (9303, 1, 1, 6201, 6201, 'S', 'BOBINA SAE 1010 2,00 X 1200,00', NULL, 1, 'N', 8.500, 0, 'TON', 4600, 39100.00, 5, 7, 0,
        'Entregar com certificado impresso', NULL, '180 a 280 MPa', '270 a 410 MPa', NULL, NULL, '0,13 máx.', NULL, 'Z275',
        '20 µm', 2, NULL);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Qualid_Material, ID_Qualid_Mat_Inicial,
                     Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, Quantidade_Lote, Proprietario_Lote, Espessura_Lote, Largura_Lote, Comprimento_Lote) VALUES
  (1, 'C', 9301, 6202, 'CHAPA SAE 1010 2,00 X 1200,00 X 3000,00', 6201, 6201, 'C', 6201, 12.500, 3001, 2, 1200, 3000),
  (1, 'C', 9302, 6202, 'CHAPA SAE 1010 2,00 X 1200,00 X 3000,00', 6201, 6201, 'C', 6201, 4.000, 3001, 2, 1200, 3000),
  (1, 'C', 9303, 6201, 'BOBINA SAE 1010 2,00 X 1200,00', 6201, 6201, 'C', 9303, 8.500, 3001, 2, 1200, NULL),
  (1, 'C', 9304, 6202, 'CHAPA SAE 1010 2,00 X 1200,00 X 3000,00', 6201, 6201, 'C', 6201, 3.000, 3001, 2, 1200, 3000);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'C', 9301, 6, 3001, 12.500), (1, 'C', 9303, 3, 3001, 8.500);

INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada, Data_Inclusao, ID_Resp_Inclusao, Quantidade_Bruta_Liberada, ID_Entrada_Saida)
VALUES (9301, 1, 9301, 1, '2016-03-21 00:00:00', 'C', 9301, 6, 3001, 1, 12.500, '2016-03-18 08:00:00', 1, 12.625, 1),
       (9303, 1, 9303, 1, '2016-03-22 00:00:00', 'C', 9303, 3, 3001, 1, 8.500, '2016-03-19 08:00:00', 1, 8.585, 1);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat, ID_Especie, Data_Inclusao_NF_Fat, ID_Resp_Emissao_NF, ID_Responsavel_Frete) VALUES
  (1, 9302, 1, 1, 3, '2016-03-10 14:00:00', 2, '2016-03-10 14:00:00', 1, 1), (1, 9303, 1, 6, 2, '2016-03-18 09:00:00', 2, '2016-03-18 09:00:00', 1, 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Produto_Item_Fat, ID_Pedido_Venda,
                                 ID_Pedido_Venda_Item, Serie_Lote_Item_Fat, ID_Lote_Item_Fat, Quantidade_Item_Fat) VALUES
  (1, 9302, 1, 1, 6202, 9302, 1, 'C', 9302, 4.000), (1, 9303, 1, 1, 6201, 9303, 1, 'C', 9303, 8.500);

INSERT INTO CQ_Certificado_Pendente (ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Certificado) VALUES
  (1, 'C', 9301, 9301, 1, NULL), (1, 'C', 9304, 9301, 1, NULL), (1, 'C', 9302, 9302, 1, NULL), (1, 'C', 9303, 9303, 1, NULL);

INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto,
                                          PPAP_Pendente, PPAP_Nivel, Descricao_Material_FT, Espessura_FT, Largura_FT, Comprimento_FT, Base_FT, Aba_FT, Abinha_FT, Diametro_FT, ID_Qualidade_Material_FT, Espessura_Maximo_FT, Espessura_Minimo_FT, Largura_Maximo_FT, Largura_Minimo_FT, Comprimento_Maximo_FT, Comprimento_Minimo_FT, ID_Embalagem, Peso_Maximo_Palete_FT, Diametro_Interno_Min_FT, Diametro_Interno_Max_FT) VALUES
  (1, 1, 6202, 'ALFA-PPAP-01', 4, 'S', '3', 'CHAPA SAE 1010 2,00 X 1200,00 X 3000,00 DECAPADA E OLEADA', 2, 1200, 3000, 0, 0, 0, 0, 6201, 0.05, 0.05, 1, 1, 5, 5, 9701, 2, NULL, NULL),
  (1, 6, 6201, 'AMZ-BOB-200', 4, 'S', '2', 'BOBINA SAE 1010 2,00 X 1200,00', 2, 1200, 0, 0, 0, 0, 0, 6201, 0.05, 0.05, 1, 1, 5, 5, 9702, NULL, 500, 510);
